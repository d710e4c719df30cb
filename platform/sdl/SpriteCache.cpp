#include "platform/sdl/SpriteCache.h"

#include "platform/core/Log.h"
#include "platform/core/MemoryPolicy.h"
#include "platform/sdl/FrameBudget.h"
#include "platform/sdl/SpriteDrawing.h"

#include <SDL.h>
#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

namespace engine {

namespace {

// A 4 x 4 magenta and dark grey checker, drawn stretched with nearest scaling.
SDL_Surface* placeholderSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        return nullptr;
    }
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 220, 255);
    const Uint32 dark = SDL_MapRGBA(s->format, 40, 40, 40, 255);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            SDL_Rect cell{x, y, 1, 1};
            SDL_FillRect(s, &cell, (x + y) % 2 ? dark : magenta);
        }
    }
    return s;
}

// A streaming texture with the surface's pixels, in the renderer's own 32-bit format: SDL's
// software renderer hands its pixels out through SDL_LockTexture. The pixels are converted
// straight into the texture (one pass, no copy in between).
SDL_Texture* readableTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    const bool converted =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(texture);
    if (!converted) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// The part of a w x h sprite its texture keeps: the content and a clear texel around it, within
// the sprite (one clear texel when nothing is drawn).
SDL_Rect heldPart(const SDL_Rect& content, int w, int h) {
    if (content.w <= 0 || content.h <= 0) {
        return SDL_Rect{0, 0, 1, 1};
    }
    const int x0 = std::max(0, content.x - 1);
    const int y0 = std::max(0, content.y - 1);
    const int x1 = std::min(w, content.x + content.w + 1);
    const int y1 = std::min(h, content.y + content.h + 1);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Pixel bytes of the texture of a w x h sprite with this content.
std::size_t heldBytes(const SDL_Rect& content, int w, int h) {
    const SDL_Rect held = heldPart(content, w, h);
    return SpriteCache::textureBytes(held.w, held.h);
}

} // namespace

std::size_t SpriteCache::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.name);
    h ^= static_cast<std::size_t>(k.w) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::size_t>(k.h) * 0xC2B2AE3D27D4EB4Full;
    return h;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, AssetPaths assets)
    : renderer_(renderer), assets_(std::move(assets)) {
    SDL_RendererInfo info{};
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                std::string_view(info.name) == "software";
}

SpriteCache::~SpriteCache() {
    clear();
}

void SpriteCache::clear() {
    // What is being drawn behind a cover is the old size's too.
    finishDrawnBehind();
    generation_ += textures_.empty() ? 0 : 1;
    for (auto& [key, texture] : textures_) {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
    textures_.clear();
    uses_.clear();
    bytes_ = 0;
    opaque_.clear();
    parts_.clear();
    noted_.clear();
}

SDL_Texture* SpriteCache::get(std::string_view name, int w, int h) {
    w = w < 1 ? 1 : w;
    h = h < 1 ? 1 : h;
    if (auto it = textures_.find(KeyView{name, w, h}); it != textures_.end()) {
        if (!probing_) {
            hits_ += uncounted_ ? 0 : 1;
            noteUse(it->second);
        }
        return it->second;
    }
    if (deferring_ || probing_) {
        const KeyView key{name, w, h};
        const bool known = std::any_of(noted_.begin(), noted_.end(),
                                       [&](const Key& k) { return KeyEqual{}(k, key); });
        if (!known) {
            noted_.push_back(Key{std::string(name), w, h});
        }
        return nullptr;
    }
    // Being drawn behind a cover: wanted now.
    if (isDrawnBehind(KeyView{name, w, h})) {
        finishDrawnBehind();
        if (auto it = textures_.find(KeyView{name, w, h}); it != textures_.end()) {
            return it->second;
        }
    }
    // Drawn here and now, on this thread.
    drawAll({Key{std::string(name), w, h}}, 0);
    return textures_.find(KeyView{name, w, h})->second;
}

std::optional<std::size_t> SpriteCache::notedPlace(std::string_view name, int w, int h) const {
    const KeyView key{name, w < 1 ? 1 : w, h < 1 ? 1 : h};
    for (std::size_t i = 0; i < noted_.size(); ++i) {
        if (KeyEqual{}(noted_[i], key)) {
            return i;
        }
    }
    return std::nullopt;
}

struct SpriteCache::Batch {
    // The texture of one sprite of the batch, and what is known of it so far.
    struct Filling {
        SDL_Texture* texture = nullptr; // made with the first band
        int width = 0;
        int height = 0;
        std::size_t bandsLeft = 0;
        bool opaque = true;
        SDL_Rect content{0, 0, 0, 0};
        bool done = false;
    };
    std::vector<Key> keys;
    std::vector<Filling> filling; // per key
    std::vector<bool> later;      // per key: not shown by the frame that started the batch
    std::uint64_t scene = 0;      // the scene the textures count as used by
    std::size_t left = 0;         // sprites not finished
    std::unique_ptr<SpriteDrawing> drawing;
    // Pieces of later sprites that came while the frame waited for the others, in the order
    // they came: made into textures on the frames after.
    std::deque<DrawnPiece> setAside;

    ~Batch() {
        drawing.reset(); // its workers are done with the pieces
        for (DrawnPiece& piece : setAside) {
            SDL_FreeSurface(piece.surface);
        }
    }
};

std::size_t SpriteCache::rasteriseNoted(const std::vector<bool>& hidden,
                                        std::optional<std::size_t> cover) {
    std::vector<Key> noted;
    noted.swap(noted_);
#ifdef __EMSCRIPTEN__
    // The browser build has no threads (see scripts/web): the sprites are drawn here, all of
    // them, since nothing can be drawn behind the frame.
    const std::size_t threads = 0;
#else
    // One worker per core, at most eight: every worker holds a raster until its texture is
    // made, and more of them at once would take the whole run past its memory goal.
    const std::size_t threads =
        std::min<std::size_t>(8, std::max(1u, std::thread::hardware_concurrency()));
#endif
    const auto isHidden = [&](std::size_t i) { return i < hidden.size() && hidden[i]; };
    // A sprite drawn behind that this frame shows is waited for; hidden ones go on.
    bool showsDrawnBehind = false;
    for (std::size_t i = 0; i < noted.size(); ++i) {
        showsDrawnBehind =
            showsDrawnBehind ||
            (!isHidden(i) && isDrawnBehind(KeyView{noted[i].name, noted[i].w, noted[i].h}));
    }
    if (showsDrawnBehind) {
        finishDrawnBehind();
    }
    // Looked up once the frame's sprites are made: it may have been drawn behind an older cover.
    const std::optional<Key> coverSprite =
        cover && *cover < noted.size() ? std::optional<Key>(noted[*cover]) : std::nullopt;
    std::vector<Key> keys;
    std::vector<bool> later;
    for (std::size_t i = 0; i < noted.size(); ++i) {
        const KeyView key{noted[i].name, noted[i].w, noted[i].h};
        if (textures_.find(key) != textures_.end() || isDrawnBehind(key)) {
            continue;
        }
        keys.push_back(std::move(noted[i]));
        later.push_back(threads > 0 && isHidden(i));
    }
    const std::size_t count = keys.size();
    if (count == 0) {
        return 0;
    }
    std::unique_ptr<Batch> batch = startBatch(std::move(keys), later, threads);
    if (std::find(later.begin(), later.end(), true) == later.end()) {
        takePieces(*batch, true, [] { return false; });
        return count;
    }
    // The frame waits for what it shows; then for the rest too unless the cover hides it.
    const auto shownDone = [&batch, &later] {
        for (std::size_t i = 0; i < later.size(); ++i) {
            if (!later[i] && !batch->filling[i].done) {
                return false;
            }
        }
        return true;
    };
    // Textures of the hidden sprites are made on later frames, so that this one is not kept
    // waiting for them.
    if (takePieces(*batch, true, shownDone, true)) {
        return count;
    }
    bool covered = !coverSprite;
    if (coverSprite) {
        const auto it = textures_.find(KeyView{coverSprite->name, coverSprite->w, coverSprite->h});
        covered = it != textures_.end() && it->second && isOpaque(it->second);
    }
    if (!covered) {
        takePieces(*batch, true, [] { return false; });
        return count;
    }
    behind_.push_back(std::move(batch));
    return count;
}

void SpriteCache::takeDrawnBehind() {
    if (behind_.empty()) {
        return;
    }
    // A few milliseconds of the frame: a level's hidden sprites are some thirty textures, made
    // over the frames the curtain hides them.
    const FrameBudget budget(kBehindMsPerFrame);
    for (auto it = behind_.begin(); it != behind_.end();) {
        if (takePieces(**it, false, [&budget] { return budget.spent(); })) {
            it = behind_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteCache::finishDrawnBehind() {
    for (std::unique_ptr<Batch>& batch : behind_) {
        takePieces(*batch, true, [] { return false; });
    }
    behind_.clear();
}

std::size_t SpriteCache::drawingBehind() const {
    std::size_t count = 0;
    for (const std::unique_ptr<Batch>& batch : behind_) {
        count += batch->left;
    }
    return count;
}

bool SpriteCache::isDrawnBehind(const KeyView& key) const {
    for (const std::unique_ptr<Batch>& batch : behind_) {
        for (std::size_t i = 0; i < batch->keys.size(); ++i) {
            if (!batch->filling[i].done && KeyEqual{}(batch->keys[i], key)) {
                return true;
            }
        }
    }
    return false;
}

void SpriteCache::drawAll(std::vector<Key> keys, std::size_t threads) {
    if (keys.empty()) {
        return;
    }
    std::unique_ptr<Batch> batch = startBatch(std::move(keys), {}, threads);
    takePieces(*batch, true, [] { return false; });
}

std::unique_ptr<SpriteCache::Batch> SpriteCache::startBatch(std::vector<Key> keys,
                                                            const std::vector<bool>& later,
                                                            std::size_t threads) {
    std::vector<SpriteRequest> requests;
    requests.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        requests.push_back(
            SpriteRequest{keys[i].name, keys[i].w, keys[i].h, i < later.size() && later[i]});
    }
    auto batch = std::make_unique<Batch>();
    batch->filling.resize(keys.size());
    batch->later = later;
    batch->later.resize(keys.size(), false);
    batch->left = keys.size();
    batch->keys = std::move(keys);
    batch->scene = scene_;
    // A sprite's drawing budget-checks and reads its file on a worker; a large one comes back
    // in bands, each put into its texture as it comes, while the workers draw the rest.
    batch->drawing = std::make_unique<SpriteDrawing>(assets_, std::move(requests), threads);
    return batch;
}

bool SpriteCache::takePieces(Batch& batch, bool wait, const std::function<bool()>& enough,
                             bool setLaterAside) {
    auto finish = [&](std::size_t i, SDL_Texture* texture) {
        batch.filling[i].done = true;
        --batch.left;
        ++misses_;
        remember(batch.keys[i], texture, batch.scene);
    };
    while (batch.left > 0 && !enough()) {
        std::optional<DrawnPiece> piece;
        if (!setLaterAside && !batch.setAside.empty()) {
            piece = std::move(batch.setAside.front());
            batch.setAside.pop_front();
        } else {
            piece = wait ? batch.drawing->next() : batch.drawing->nextIfDone();
        }
        if (!piece) {
            break;
        }
        const std::size_t i = piece->sprite;
        if (setLaterAside && batch.later[i]) {
            batch.setAside.push_back(std::move(*piece));
            continue;
        }
        Batch::Filling& f = batch.filling[i];
        const std::string& name = batch.keys[i].name;
        switch (piece->kind) {
        case DrawnPiece::Kind::Whole:
            if (f.done) {
                SDL_FreeSurface(piece->surface); // its banded texture could not be made
                break;
            }
            // Also when a band could not be drawn: the whole sprite then replaces its bands.
            if (f.texture) {
                SDL_DestroyTexture(f.texture);
            }
            finish(i,
                   make(name, Raster{piece->surface, piece->opaque, piece->content, piece->error}));
            break;
        case DrawnPiece::Kind::Plan:
            f.width = piece->width;
            f.height = piece->height;
            f.bandsLeft = piece->bands;
            // A texture the frame waits for is made now, while this thread has nothing else to
            // do: making one of a whole screen (its memory cleared, page by page) takes
            // milliseconds. A later one is made with its first band, so that it is not held
            // beside the rasters of the sprites still being drawn whole.
            if (!batch.later[i]) {
                f.texture = bandedTexture(name, f.width, f.height);
                if (!f.texture) {
                    finish(i, make(name, Raster{})); // the placeholder
                }
            }
            break;
        case DrawnPiece::Kind::Rows:
            if (!f.done && !f.texture) {
                f.texture = bandedTexture(name, f.width, f.height);
                if (!f.texture) {
                    finish(i, make(name, Raster{})); // the placeholder
                }
            }
            if (!f.done) {
                const SDL_Rect target{0, piece->first, f.width, piece->count};
                SDL_UpdateTexture(f.texture, &target, piece->pixels, piece->pitch);
                f.opaque = f.opaque && piece->opaque;
                if (piece->content.w > 0 && piece->content.h > 0) {
                    SDL_UnionRect(&f.content, &piece->content, &f.content);
                }
                if (--f.bandsLeft == 0) {
                    describe(f.texture, f.opaque, f.content, SDL_Rect{0, 0, f.width, f.height},
                             f.width, f.height, false);
                    finish(i, f.texture);
                }
            }
            SDL_FreeSurface(piece->surface);
            break;
        }
    }
    return batch.left == 0;
}

void SpriteCache::remember(Key key, SDL_Texture* texture, std::uint64_t scene) {
    textures_.emplace(std::move(key), texture);
    if (texture) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const std::size_t bytes = textureBytes(w, h);
        uses_[texture] = Use{bytes, scene};
        bytes_ += bytes;
    }
}

std::vector<SpriteRequest> SpriteCache::takeNoted() {
    std::vector<SpriteRequest> noted;
    noted.reserve(noted_.size());
    for (Key& k : noted_) {
        noted.push_back(SpriteRequest{std::move(k.name), k.w, k.h});
    }
    noted_.clear();
    return noted;
}

void SpriteCache::keepDrawnAhead(const SpriteRequest& sprite, const DrawnPiece& piece) {
    SDL_Surface* surface = piece.surface;
    const bool kept = piece.kind == DrawnPiece::Kind::Whole && surface && piece.error.empty() &&
                      textures_.find(KeyView{sprite.name, sprite.w, sprite.h}) == textures_.end() &&
                      !isDrawnBehind(KeyView{sprite.name, sprite.w, sprite.h}) &&
                      heldBytes(piece.content, surface->w, surface->h) <= room();
    if (!kept) {
        // A sprite that cannot be drawn says so when a scene shows it.
        SDL_FreeSurface(surface);
        return;
    }
    SDL_Texture* texture = make(sprite.name, Raster{surface, piece.opaque, piece.content, ""});
    if (texture) {
        // Scene 0 is older than every scene shown: the first dropped.
        remember(Key{sprite.name, sprite.w, sprite.h}, texture, 0);
        ++drawnAhead_;
    }
}

void SpriteCache::noteUse(SDL_Texture* texture) {
    if (auto it = uses_.find(texture); it != uses_.end()) {
        it->second.scene = scene_;
    }
}

void SpriteCache::trimToBudget() {
    // The sprites noted for rasterising will need room too: making it first keeps the peak low.
    std::size_t incoming = 0;
    for (const Key& k : noted_) {
        incoming += static_cast<std::size_t>(k.w) * static_cast<std::size_t>(k.h) * 4;
    }
    const std::size_t budget = budget_ > incoming ? budget_ - incoming : 0;
    if (bytes_ <= budget) {
        return;
    }
    // Oldest scene first; within a scene, the order does not matter.
    std::vector<std::pair<std::uint64_t, SDL_Texture*>> older;
    for (const auto& [texture, use] : uses_) {
        if (use.scene < scene_) {
            older.emplace_back(use.scene, texture);
        }
    }
    std::sort(older.begin(), older.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::set<SDL_Texture*> dropped;
    std::size_t freed = 0;
    for (const auto& [scene, texture] : older) {
        if (bytes_ - freed <= budget) {
            break;
        }
        freed += uses_[texture].bytes;
        dropped.insert(texture);
    }
    if (dropped.empty()) {
        return;
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (dropped.count(it->second) != 0) {
            SDL_DestroyTexture(it->second);
            uses_.erase(it->second);
            opaque_.erase(it->second);
            parts_.erase(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    bytes_ -= freed;
    ++generation_;
    memory::trimHeap();
}

SDL_Texture* SpriteCache::make(const std::string& name, const Raster& raster) {
    if (!raster.error.empty()) {
        reportOnce(name, raster.error);
    }
    SDL_Surface* surface = raster.surface;
    bool placeholder = false;
    if (!surface) {
        surface = placeholderSurface();
        placeholder = true;
    }
    if (!surface) {
        return nullptr;
    }
    const int w = surface->w;
    const int h = surface->h;
    // Most of a character layer's canvas is clear: its texture keeps only the content (a tenth
    // of the pixels of a level's layers), with a clear texel around it.
    const SDL_Rect held = placeholder ? SDL_Rect{0, 0, w, h} : heldPart(raster.content, w, h);
    SDL_Surface* part = surface;
    if (held.w != w || held.h != h) {
        part = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<Uint8*>(surface->pixels) +
                static_cast<std::ptrdiff_t>(held.y) * surface->pitch +
                static_cast<std::ptrdiff_t>(held.x) * surface->format->BytesPerPixel,
            held.w, held.h, surface->format->BitsPerPixel, surface->pitch, surface->format->format);
    }
    SDL_Texture* texture = nullptr;
    if (part) {
        texture = software_ ? readableTexture(renderer_, part)
                            : SDL_CreateTextureFromSurface(renderer_, part);
    }
    if (part != surface) {
        SDL_FreeSurface(part);
    }
    SDL_FreeSurface(surface);
    if (!texture) {
        reportOnce(name, "cannot make a texture for sprite \"" + name + "\": " + SDL_GetError());
        return nullptr;
    }
    describe(texture, raster.opaque, raster.content, held, w, h, placeholder);
    return texture;
}

SDL_Texture* SpriteCache::bandedTexture(const std::string& name, int w, int h) {
    // Readable (streaming) for the software renderer, like the ones made from a surface.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                          software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        reportOnce(name, "cannot make a texture for sprite \"" + name + "\": " + SDL_GetError());
    }
    return texture;
}

void SpriteCache::describe(SDL_Texture* texture, bool opaque, const SDL_Rect& content,
                           const SDL_Rect& held, int w, int h, bool placeholder) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, placeholder ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (opaque) {
        opaque_.insert(texture);
    }
    if (!placeholder && !(content.w == w && content.h == h)) {
        parts_.emplace(texture, Part{w, h, held, content});
    }
}

void SpriteCache::reportOnce(const std::string& name, const std::string& message) {
    if (reported_.insert(name).second) {
        log::error(message);
    }
}

} // namespace engine
