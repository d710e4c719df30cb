#include "platform/sdl/SpriteCache.h"

#include "platform/core/Log.h"
#include "platform/sdl/SpriteRaster.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>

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
    : renderer_(renderer), assets_(std::move(assets)) {}

SpriteCache::~SpriteCache() {
    clear();
}

void SpriteCache::clear() {
    for (auto& [key, texture] : textures_) {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
    textures_.clear();
    opaque_.clear();
    noted_.clear();
}

SDL_Texture* SpriteCache::get(std::string_view name, int w, int h) {
    w = w < 1 ? 1 : w;
    h = h < 1 ? 1 : h;
    if (auto it = textures_.find(KeyView{name, w, h}); it != textures_.end()) {
        hits_ += uncounted_ ? 0 : 1;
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
    textures_.emplace(Key{std::move(owned), w, h}, texture);
    return texture;
}

std::size_t SpriteCache::rasteriseNoted() {
    std::vector<Key> noted;
    noted.swap(noted_);
    if (noted.empty()) {
        return 0;
    }
    // Each worker takes the next sprite until none is left; SDL_image's SVG reader keeps no
    // state between calls, and errors are reported here, on the calling thread.
    std::vector<Raster> rasters(noted.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < noted.size();) {
            rasters[i] = rasterise(noted[i].name, noted[i].w, noted[i].h);
        }
    };
    // SDL keeps an error text per thread; a thread SDL did not start must free its own.
    auto workAndCleanUp = [&work] {
        work();
        SDL_TLSCleanup();
    };
    const std::size_t threads =
        std::min<std::size_t>(noted.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < threads; ++i) {
        workers.emplace_back(workAndCleanUp);
    }
    work();
    for (std::thread& t : workers) {
        t.join();
    }
    for (std::size_t i = 0; i < noted.size(); ++i) {
        ++misses_;
        SDL_Texture* texture = make(noted[i].name, std::move(rasters[i]));
        textures_.emplace(std::move(noted[i]), texture);
    }
    return noted.size();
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
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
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
    return r;
}

void SpriteCache::reportOnce(const std::string& name, const std::string& message) {
    if (reported_.insert(name).second) {
        log::error(message);
    }
}

} // namespace engine
