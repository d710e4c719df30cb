#include "platform/sdl/SpriteCache.h"

#include "platform/core/Log.h"
#include "platform/core/MemoryPolicy.h"
#include "platform/sdl/SpriteRaster.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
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

// True when the surface has an alpha channel that is 255 everywhere, or none at all.
bool everyPixelOpaque(SDL_Surface* s) {
    if (!s->format->Amask) {
        return true;
    }
    if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) {
        return false;
    }
    const Uint32 mask = s->format->Amask;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    return opaque;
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

// The smallest rectangle holding every pixel that is not fully transparent (empty if none).
SDL_Rect contentRect(SDL_Surface* s) {
    const SDL_Rect whole{0, 0, s->w, s->h};
    if (!s->format->Amask || s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) {
        return whole;
    }
    const Uint32 mask = s->format->Amask;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        int first = 0;
        while (first < s->w && (row[first] & mask) == 0) {
            ++first;
        }
        if (first == s->w) {
            continue;
        }
        int last = s->w - 1;
        while ((row[last] & mask) == 0) {
            --last;
        }
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    SDL_UnlockSurface(s);
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

#ifndef __EMSCRIPTEN__
// Indices of rasters the workers have finished, in the order they finished, for the thread
// that makes their textures.
class FinishedRasters {
  public:
    void push(std::size_t index) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_.push_back(index);
        }
        ready_.notify_one();
    }

    // The next finished index, waiting for one when none is left.
    std::size_t pop() {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return taken_ < done_.size(); });
        return done_[taken_++];
    }

  private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::size_t> done_;
    std::size_t taken_ = 0;
};
#endif

bool endsWith(const std::string& text, std::string_view ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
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
    content_.clear();
    noted_.clear();
}

SDL_Texture* SpriteCache::get(std::string_view name, int w, int h) {
    w = w < 1 ? 1 : w;
    h = h < 1 ? 1 : h;
    if (auto it = textures_.find(KeyView{name, w, h}); it != textures_.end()) {
        hits_ += uncounted_ ? 0 : 1;
        noteUse(it->second);
        return it->second;
    }
    if (deferring_) {
        const KeyView key{name, w, h};
        const bool known = std::any_of(noted_.begin(), noted_.end(),
                                       [&](const Key& k) { return KeyEqual{}(k, key); });
        if (!known) {
            noted_.push_back(Key{std::string(name), w, h});
        }
        return nullptr;
    }
    ++misses_;
    std::string owned(name);
    SDL_Texture* texture = make(owned, rasterise(owned, w, h));
    remember(Key{std::move(owned), w, h}, texture);
    return texture;
}

std::size_t SpriteCache::rasteriseNoted() {
    std::vector<Key> noted;
    noted.swap(noted_);
    if (noted.empty()) {
        return 0;
    }
    // Largest first: the frame waits for its slowest sprite, so that one starts at once.
    std::stable_sort(noted.begin(), noted.end(), [](const Key& a, const Key& b) {
        return std::int64_t{a.w} * a.h > std::int64_t{b.w} * b.h;
    });
    std::vector<Raster> rasters(noted.size());
    auto makeTexture = [&](std::size_t i) {
        ++misses_;
        SDL_Texture* texture = make(noted[i].name, std::move(rasters[i]));
        remember(std::move(noted[i]), texture);
    };
#ifdef __EMSCRIPTEN__
    // The browser build has no threads (see scripts/web): the sprites are rasterised here.
    for (std::size_t i = 0; i < noted.size(); ++i) {
        rasters[i] = rasterise(noted[i].name, noted[i].w, noted[i].h);
        makeTexture(i);
    }
#else
    // Each worker takes the next sprite until none is left; SDL_image's SVG reader keeps no
    // state between calls, and errors are reported here, on the calling thread. This thread
    // makes each texture as soon as its raster is done, while the workers draw the rest, so
    // that the frame waits for the slowest raster and one texture after it.
    FinishedRasters finished;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < noted.size();) {
            rasters[i] = rasterise(noted[i].name, noted[i].w, noted[i].h);
            finished.push(i);
        }
        // SDL keeps an error text per thread; a thread SDL did not start must free its own.
        SDL_TLSCleanup();
    };
    const std::size_t threads =
        std::min<std::size_t>(noted.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < threads; ++i) {
        workers.emplace_back(work);
    }
    for (std::size_t made = 0; made < noted.size(); ++made) {
        makeTexture(finished.pop());
    }
    for (std::thread& t : workers) {
        t.join();
    }
#endif
    return noted.size();
}

void SpriteCache::remember(Key key, SDL_Texture* texture) {
    textures_.emplace(std::move(key), texture);
    if (texture) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        uses_[texture] = Use{bytes, scene_};
        bytes_ += bytes;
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
            content_.erase(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    bytes_ -= freed;
    ++generation_;
    memory::trimHeap();
}

SDL_Texture* SpriteCache::make(const std::string& name, Raster raster) {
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
    SDL_Texture* texture = software_ ? readableTexture(renderer_, surface)
                                     : SDL_CreateTextureFromSurface(renderer_, surface);
    const bool wholeContent = raster.content.w == surface->w && raster.content.h == surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        reportOnce(name, "cannot make a texture for sprite \"" + name + "\": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, placeholder ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (raster.opaque) {
        opaque_.insert(texture);
    }
    if (!placeholder && !wholeContent) {
        content_.emplace(texture, raster.content);
    }
    return texture;
}

SpriteCache::Raster SpriteCache::rasterise(const std::string& name, int w, int h) const {
    Raster r;
    const auto file = assets_.sprite(name);
    if (!file) {
        r.error = "sprite \"" + name + "\": no file " +
                  (assets_.root / "art" / (name + ".svg")).string() + " or .png";
        return r;
    }
    const std::string path = file->string();
    assets_.noteLinkOut(*file);
    std::string bytes;
    std::string why;
    if (!readSpriteFile(*file, bytes, why)) {
        r.error = "sprite \"" + name + "\": " + why; // the content reader's line names the file
        return r;
    }
    const SpriteFormat format = endsWith(path, ".svg") ? SpriteFormat::Svg : SpriteFormat::Png;
    r.surface = rasteriseSprite(bytes, format, w, h, why);
    if (!r.surface) {
        r.error = "cannot read sprite file " + path + ": " + why;
        return r;
    }
    r.opaque = everyPixelOpaque(r.surface);
    r.content = r.opaque ? SDL_Rect{0, 0, r.surface->w, r.surface->h} : contentRect(r.surface);
    return r;
}

void SpriteCache::reportOnce(const std::string& name, const std::string& message) {
    if (reported_.insert(name).second) {
        log::error(message);
    }
}

} // namespace engine
