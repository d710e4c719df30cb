#include "platform/raster/SpriteDrawing.h"

#include "platform/raster/PixelFormats.h"
#include "platform/raster/SpriteRaster.h"
#include "platform/raster/SvgBands.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// An SVG sprite of more than this many bands (a background, the curtain, an advert) is drawn in
// bands; a smaller one is a step of its own.
constexpr int kBandsAtLeast = 4;

bool endsWith(const std::string& text, std::string_view ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// 32-bit pixels seen through their alpha mask.
struct PixelRows {
    const Uint8* pixels = nullptr;
    int pitch = 0;
    int w = 0;
    int h = 0;
    Uint32 alpha = 0;

    const Uint32* row(int y) const {
        return reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    }
};

bool everyPixelOpaque(const PixelRows& p) {
    for (int y = 0; y < p.h; ++y) {
        const Uint32* row = p.row(y);
        for (int x = 0; x < p.w; ++x) {
            if ((row[x] & p.alpha) != p.alpha) {
                return false;
            }
        }
    }
    return true;
}

// The smallest rectangle holding every pixel that is not fully transparent (empty if none).
SDL_Rect contentRect(const PixelRows& p) {
    int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
    for (int y = 0; y < p.h; ++y) {
        const Uint32* row = p.row(y);
        int first = 0;
        while (first < p.w && (row[first] & p.alpha) == 0) {
            ++first;
        }
        if (first == p.w) {
            continue;
        }
        int last = p.w - 1;
        while ((row[last] & p.alpha) == 0) {
            --last;
        }
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Whether the rows are all opaque, and the part of them that is not clear.
void examine(const PixelRows& p, DrawnPiece& piece) {
    piece.opaque = everyPixelOpaque(p);
    piece.content = piece.opaque ? SDL_Rect{0, 0, p.w, p.h} : contentRect(p);
}

void examineSurface(SDL_Surface* s, DrawnPiece& piece) {
    if (!s->format->Amask) {
        piece.opaque = true;
        piece.content = SDL_Rect{0, 0, s->w, s->h};
        return;
    }
    if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) {
        piece.content = SDL_Rect{0, 0, s->w, s->h};
        return;
    }
    examine(PixelRows{static_cast<const Uint8*>(s->pixels), s->pitch, s->w, s->h, s->format->Amask},
            piece);
    SDL_UnlockSurface(s);
}

// RGBA32 pixels (the bytes R, G, B, A) turned into ARGB8888 where they lie.
void toArgb(Uint8* pixels, int pitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 p = row[x];
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
            row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
#else
            row[x] = (p >> 8) | (p << 24);
#endif
        }
    }
}

SpriteSource readSource(const AssetPaths& assets, const std::string& name) {
    SpriteSource source;
    const auto file = assets.sprite(name);
    if (!file) {
        source.error = "sprite \"" + name + "\": no file " +
                       (assets.root / "art" / (name + ".svg")).string() + " or .png";
        return source;
    }
    source.path = file->string();
    assets.noteLinkOut(*file);
    std::string why;
    if (!readSpriteFile(*file, source.bytes, why)) {
        source.error = "sprite \"" + name + "\": " + why; // the reader's line names the file
        return source;
    }
    source.svg = endsWith(source.path, ".svg");
    return source;
}

DrawnPiece drawWhole(std::size_t sprite, const SpriteSource& source, int w, int h) {
    DrawnPiece piece;
    piece.sprite = sprite;
    piece.kind = DrawnPiece::Kind::Whole;
    if (!source.error.empty()) {
        piece.error = source.error;
        return piece;
    }
    std::string why;
    piece.surface = rasteriseSprite(source.bytes,
                                    source.svg ? SpriteFormat::Svg : SpriteFormat::Png, w, h, why);
    if (!piece.surface) {
        piece.error = "cannot read sprite file " + source.path + ": " + why;
        return piece;
    }
    examineSurface(piece.surface, piece);
    return piece;
}

} // namespace

struct SpriteDrawing::Banded {
    Banded(std::shared_ptr<const SvgPicture> picture, int bandPixels)
        : plan(std::move(picture), bandPixels) {}
    ~Banded() { SDL_FreeSurface(joined); }
    SvgBandPlan plan;
    std::atomic<bool> drawnWhole{false}; // a band failed, and the whole sprite was drawn instead
    // Joined bands: the picture the bands are copied into, what they tell of it, and the bands
    // not drawn yet (only the calling thread draws them).
    SDL_Surface* joined = nullptr;
    DrawnPiece whole;
    std::size_t bandsLeft = 0;
};

SpriteDrawing::SpriteDrawing(const AssetPaths& assets, std::vector<SpriteRequest> sprites,
                             std::size_t threads, BandSharing bands)
    : assets_(assets), sprites_(std::move(sprites)), sources_(sprites_.size()),
      pixels_(sprites_.size(), 1), bands_(bands.joined || threads > 1 ? bands : kNoBands),
      unread_(sprites_.size()), banded_(sprites_.size()) {
    // Before any worker makes a surface (PixelFormats.h).
    holdSpritePixelFormats();
    // The files are read first, on the workers side by side (each read costs several system
    // calls), so that the sprites can be drawn in the order of the pixels they will have.
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        items_.push_back(Item{i, 0, Item::Kind::Read});
    }
    // No more workers than there could be items: a sprite each, or its bands.
    const auto itemsPerSprite = static_cast<std::size_t>(std::max(1, bands_.mostBands));
    threads = std::min(threads, sprites_.size() * (threads > 1 ? itemsPerSprite : 1));
    for (std::size_t i = 0; i < threads; ++i) {
        workers_.emplace_back([this] { work(); });
    }
}

SpriteDrawing::~SpriteDrawing() {
    stop();
    for (std::thread& t : workers_) {
        t.join();
    }
    for (DrawnPiece& piece : done_) {
        SDL_FreeSurface(piece.surface);
    }
}

void SpriteDrawing::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (runOne(lock)) {
    }
    // SDL keeps an error text per thread; a thread SDL did not start must free its own.
    lock.unlock();
    SDL_TLSCleanup();
}

// Takes the next item and does it (without the lock); false when none is left.
bool SpriteDrawing::runOne(std::unique_lock<std::mutex>& lock) {
    if (items_.empty()) {
        if (planning_ == 0) {
            return false;
        }
        // A file being read may yet put the sprites in the queue, and a sprite being planned
        // its bands: wait for them rather than leave them to fewer workers.
        changed_.wait(lock);
        return true;
    }
    const Item item = items_.front();
    const bool later = item.kind != Item::Kind::Read && sprites_[item.sprite].later;
    if (later && plansSoon_ > 0) {
        // A sprite wanted now may yet put its bands in the queue: the workers are kept for them
        // rather than taken by sprites wanted later.
        changed_.wait(lock);
        return true;
    }
    items_.pop_front();
    ++running_;
    const bool plans = item.kind != Item::Kind::Band;
    const bool plansSoon = item.kind == Item::Kind::Sprite && !later;
    planning_ += plans ? 1 : 0;
    plansSoon_ += plansSoon ? 1 : 0;
    lock.unlock();
    switch (item.kind) {
    case Item::Kind::Read:
        readFile(item.sprite);
        break;
    case Item::Kind::Sprite:
        drawSprite(item.sprite);
        break;
    case Item::Kind::Band:
        drawBand(item);
        break;
    }
    lock.lock();
    --running_;
    planning_ -= plans ? 1 : 0;
    plansSoon_ -= plansSoon ? 1 : 0;
    if (item.kind == Item::Kind::Read && --unread_ == 0) {
        queueSprites();
    }
    changed_.notify_all();
    return true;
}

void SpriteDrawing::readFile(std::size_t sprite) {
    const SpriteRequest& request = sprites_[sprite];
    SpriteSource& source = sources_[sprite];
    source = readSource(assets_, request.name);
    if (source.error.empty()) {
        pixels_[sprite] = rasterPixels(
            source.bytes, source.svg ? SpriteFormat::Svg : SpriteFormat::Png, request.w, request.h);
    }
}

void SpriteDrawing::queueSprites() {
    if (stopped_) {
        return;
    }
    std::vector<std::size_t> order(sprites_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Largest first: the frame waits for its slowest sprite, so that one starts at once. A
    // sprite of another aspect than its quad is drawn covering it (a light asked for at
    // 620 x 300 is drawn 620 x 620): ordered by what was asked for, it started last and kept the
    // frame waiting.
    // Sprites wanted later (a frame does not show them yet) come after all the others.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        if (sprites_[a].later != sprites_[b].later) {
            return sprites_[b].later;
        }
        return pixels_[a] > pixels_[b];
    });
    // Chosen here, not by whichever worker plans its sprite first: when a smaller sprite won
    // that race, the largest was drawn whole on one worker and the frame waited twice as long.
    bandable_.assign(sprites_.size(), false);
    for (std::size_t i = 0; i < std::min(bands_.bandedSprites, order.size()); ++i) {
        bandable_[order[i]] = true;
    }
    rank_.assign(sprites_.size(), 0);
    for (std::size_t place = 0; place < order.size(); ++place) {
        rank_[order[place]] = place;
        items_.push_back(Item{order[place], 0, Item::Kind::Sprite});
    }
}

std::optional<DrawnPiece> SpriteDrawing::next() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (!done_.empty()) {
            DrawnPiece piece = std::move(done_.front());
            done_.pop_front();
            return piece;
        }
        if (items_.empty() && running_ == 0) {
            return std::nullopt;
        }
        if (workers_.empty()) {
            runOne(lock);
        } else {
            changed_.wait(lock);
        }
    }
}

void SpriteDrawing::drawHere(const std::function<bool()>& enough) {
    std::unique_lock<std::mutex> lock(mutex_);
    do {
        if (items_.empty()) {
            return;
        }
        runOne(lock);
    } while (!enough());
}

std::optional<DrawnPiece> SpriteDrawing::nextIfDone() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (done_.empty()) {
        return std::nullopt;
    }
    DrawnPiece piece = std::move(done_.front());
    done_.pop_front();
    return piece;
}

bool SpriteDrawing::finished() {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_.empty() && items_.empty() && running_ == 0;
}

void SpriteDrawing::stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
    items_.clear();
}

void SpriteDrawing::deliver(DrawnPiece piece) {
    std::lock_guard<std::mutex> lock(mutex_);
    done_.push_back(std::move(piece));
    changed_.notify_all();
}

void SpriteDrawing::drawSprite(std::size_t sprite) {
    const SpriteRequest& request = sprites_[sprite];
    const SpriteSource& source = sources_[sprite];
    const std::int64_t area = std::int64_t{request.w} * request.h;
    // A sprite the guard or the budgets refuse is drawn whole, which says why.
    const bool mayBand = bands_.bandPixels > 0 && bandable_[sprite] && source.svg &&
                         source.error.empty() && area > kBandsAtLeast * bands_.bandPixels;
    if (mayBand) {
        std::string why;
        if (std::shared_ptr<const SvgPicture> picture =
                readSvgPicture(source.bytes, request.w, request.h, why)) {
            const int bandPixels = static_cast<int>(
                std::max<std::int64_t>(bands_.bandPixels, area / bands_.mostBands + 1));
            auto banded = std::make_unique<Banded>(std::move(picture), bandPixels);
            if (bands_.joined) {
                banded->joined = SDL_CreateRGBSurfaceWithFormat(
                    0, banded->plan.width(), banded->plan.height(), 32, SDL_PIXELFORMAT_RGBA32);
                banded->whole.sprite = sprite;
                banded->whole.kind = DrawnPiece::Kind::Whole;
                banded->whole.opaque = true;
                banded->bandsLeft = banded->plan.bands().size();
            }
            if (!bands_.joined || banded->joined) {
                queueBands(sprite, std::move(banded));
                return;
            }
        }
    }
    deliver(drawWhole(sprite, source, request.w, request.h));
}

void SpriteDrawing::queueBands(std::size_t sprite, std::unique_ptr<Banded> banded) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!bands_.joined) {
        DrawnPiece planned;
        planned.sprite = sprite;
        planned.kind = DrawnPiece::Kind::Plan;
        planned.width = banded->plan.width();
        planned.height = banded->plan.height();
        planned.bands = banded->plan.bands().size();
        done_.push_back(std::move(planned));
    }
    const std::size_t bands = banded->plan.bands().size();
    banded_[sprite] = std::move(banded);
    // The bands go before every sprite left (they are parts of the largest ones), and before the
    // bands of a sprite drawn after this one (a smaller one, planned sooner), after those of one
    // drawn before it.
    auto at = std::find_if(items_.begin(), items_.end(), [&](const Item& queued) {
        return queued.kind != Item::Kind::Band || rank_[queued.sprite] > rank_[sprite];
    });
    for (std::size_t b = bands; b-- > 0;) {
        at = items_.insert(at, Item{sprite, b, Item::Kind::Band});
    }
    changed_.notify_all();
}

void SpriteDrawing::joinBand(Banded& banded, const SvgBand& band, SDL_Surface* drawn) {
    const int rowBytes = banded.plan.width() * 4;
    const auto* rows = static_cast<const Uint8*>(drawn->pixels) +
                       static_cast<std::ptrdiff_t>(banded.plan.rowsAbove(band)) * drawn->pitch;
    auto* into = static_cast<Uint8*>(banded.joined->pixels) +
                 static_cast<std::ptrdiff_t>(band.first) * banded.joined->pitch;
    for (int y = 0; y < band.count; ++y) {
        std::memcpy(into + static_cast<std::ptrdiff_t>(y) * banded.joined->pitch,
                    rows + static_cast<std::ptrdiff_t>(y) * drawn->pitch,
                    static_cast<std::size_t>(rowBytes));
    }
    DrawnPiece seen;
    examine(PixelRows{into, banded.joined->pitch, banded.plan.width(), band.count,
                      banded.joined->format->Amask},
            seen);
    seen.content.y += band.first;
    SDL_FreeSurface(drawn);
    std::lock_guard<std::mutex> lock(mutex_);
    DrawnPiece& whole = banded.whole;
    whole.opaque = whole.opaque && seen.opaque;
    if (seen.content.w > 0 && seen.content.h > 0) {
        SDL_UnionRect(&whole.content, &seen.content, &whole.content);
    }
    if (--banded.bandsLeft == 0) {
        whole.surface = banded.joined;
        banded.joined = nullptr;
        done_.push_back(std::move(whole));
        changed_.notify_all();
    }
}

void SpriteDrawing::drawBand(const Item& item) {
    Banded& banded = *banded_[item.sprite];
    const SvgBandPlan& plan = banded.plan;
    const SvgBand& band = plan.bands()[item.band];
    SDL_Surface* drawn = plan.drawBand(band);
    if (!drawn || drawn->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(drawn)) {
        SDL_FreeSurface(drawn);
        // No memory for the band: the whole sprite is drawn instead, once, and replaces the
        // bands (or says why it cannot be).
        if (!banded.drawnWhole.exchange(true)) {
            const SpriteRequest& request = sprites_[item.sprite];
            deliver(drawWhole(item.sprite, sources_[item.sprite], request.w, request.h));
        }
        return;
    }
    if (banded.joined) {
        joinBand(banded, band, drawn);
        return;
    }
    auto* rows = static_cast<Uint8*>(drawn->pixels) +
                 static_cast<std::ptrdiff_t>(plan.rowsAbove(band)) * drawn->pitch;
    toArgb(rows, drawn->pitch, plan.width(), band.count);
    DrawnPiece piece;
    piece.sprite = item.sprite;
    piece.kind = DrawnPiece::Kind::Rows;
    piece.surface = drawn;
    piece.pixels = rows;
    piece.pitch = drawn->pitch;
    piece.first = band.first;
    piece.count = band.count;
    examine(PixelRows{rows, drawn->pitch, plan.width(), band.count, 0xFF000000u}, piece);
    piece.content.y += band.first;
    deliver(std::move(piece));
}

} // namespace engine
