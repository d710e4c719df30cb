#include "platform/sdl/SpriteCache.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <functional>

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

SDL_Surface* loadSvg(const std::string& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        return nullptr;
    }
    // SDL_image's reader leaks the parse of a file that is no SVG at all; such a file is
    // turned away before it is parsed.
    if (!IMG_isSVG(rw)) {
        SDL_RWclose(rw);
        SDL_SetError("not an SVG file");
        return nullptr;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    if (s && (s->w < w - 1 || s->h < h - 1)) {
        // The reader keeps the drawing's aspect and fits it inside w x h. When the drawn size
        // has another aspect, rasterise to cover it instead, so the drawing is squeezed into
        // place (sharp) rather than stretched up (blurred).
        const bool tooShort = s->h < h - 1;
        SDL_FreeSurface(s);
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        s = tooShort ? IMG_LoadSizedSVG_RW(rw, 0, h) : IMG_LoadSizedSVG_RW(rw, w, 0);
    }
    SDL_RWclose(rw);
    return s;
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
}

SDL_Texture* SpriteCache::get(std::string_view name, int w, int h) {
    w = w < 1 ? 1 : w;
    h = h < 1 ? 1 : h;
    if (auto it = textures_.find(KeyView{name, w, h}); it != textures_.end()) {
        ++hits_;
        return it->second;
    }
    ++misses_;
    std::string owned(name);
    SDL_Texture* texture = make(owned, w, h);
    textures_.emplace(Key{std::move(owned), w, h}, texture);
    return texture;
}

SDL_Texture* SpriteCache::make(const std::string& name, int w, int h) {
    SDL_Surface* surface = rasterise(name, w, h);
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
    return texture;
}

SDL_Surface* SpriteCache::rasterise(const std::string& name, int w, int h) {
    const auto file = assets_.sprite(name);
    if (!file) {
        reportOnce(name, "sprite \"" + name + "\": no file " +
                             (assets_.root / "art" / (name + ".svg")).string() + " or .png");
        return nullptr;
    }
    const std::string path = file->string();
    SDL_Surface* s = endsWith(path, ".svg") ? loadSvg(path, w, h) : IMG_Load(path.c_str());
    if (!s) {
        reportOnce(name, "cannot read sprite file " + path + ": " + SDL_GetError());
    }
    return s;
}

void SpriteCache::reportOnce(const std::string& name, const std::string& message) {
    if (reported_.insert(name).second) {
        log::error(message);
    }
}

} // namespace engine
