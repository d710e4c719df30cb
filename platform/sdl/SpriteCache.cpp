#include "platform/sdl/SpriteCache.h"

#include "platform/core/Log.h"
#include "platform/core/MemoryPolicy.h"
#include "platform/raster/PixelFormats.h"

#include <SDL.h>
#include <algorithm>
#include <cstddef>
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
    // Made at start-up on this thread, before any sprite worker runs (PixelFormats.h).
    holdSpritePixelFormats();
    SDL_RendererInfo info{};
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                std::string_view(info.name) == "software";
}

SpriteCache::~SpriteCache() {
    clear();
}

void SpriteCache::whenCleared(const void* owner, std::function<void()> dropOldDrawing) {
    whenCleared_.emplace_back(owner, std::move(dropOldDrawing));
}

void SpriteCache::forgetWhenCleared(const void* owner) {
    std::erase_if(whenCleared_, [owner](const auto& entry) { return entry.first == owner; });
}

void SpriteCache::clear() {
    ++clears_;
    for (const auto& [owner, dropOldDrawing] : whenCleared_) {
        dropOldDrawing();
    }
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
}

SDL_Texture* SpriteCache::use(std::string_view name, int w, int h) {
    const auto it = textures_.find(KeyView{name, w < 1 ? 1 : w, h < 1 ? 1 : h});
    if (it == textures_.end()) {
        return nullptr;
    }
    ++hits_;
    noteUse(it->second);
    return it->second;
}

SDL_Texture* SpriteCache::find(std::string_view name, int w, int h) const {
    const auto it = textures_.find(KeyView{name, w < 1 ? 1 : w, h < 1 ? 1 : h});
    return it == textures_.end() ? nullptr : it->second;
}

void SpriteCache::Making::drop() {
    if (!done && texture) {
        SDL_DestroyTexture(texture);
    }
    texture = nullptr;
}

bool SpriteCache::put(const SpriteRequest& sprite, Making& f, const DrawnPiece& piece,
                      std::uint64_t scene, bool textureAtPlan) {
    const std::string& name = sprite.name;
    auto finish = [&](SDL_Texture* texture) {
        f.done = true;
        ++misses_;
        remember(Key{name, sprite.w, sprite.h}, texture, scene);
        return true;
    };
    switch (piece.kind) {
    case DrawnPiece::Kind::Whole:
        if (f.done) {
            SDL_FreeSurface(piece.surface); // its banded texture could not be made
            return false;
        }
        // Also when a band could not be drawn: the whole sprite then replaces its bands.
        if (f.texture) {
            SDL_DestroyTexture(f.texture);
            f.texture = nullptr;
        }
        return finish(make(name, Raster{piece.surface, piece.opaque, piece.content, piece.error}));
    case DrawnPiece::Kind::Plan:
        f.width = piece.width;
        f.height = piece.height;
        f.bandsLeft = piece.bands;
        // A texture the frame waits for is made now, while this thread has nothing else to do:
        // making one of a whole screen (its memory cleared, page by page) takes milliseconds. A
        // later one is made with its first band, so that it is not held beside the rasters of
        // the sprites still being drawn whole.
        if (textureAtPlan) {
            f.texture = bandedTexture(name, f.width, f.height);
            if (!f.texture) {
                return finish(make(name, Raster{})); // the placeholder
            }
        }
        return false;
    case DrawnPiece::Kind::Rows: {
        bool finished = false;
        if (!f.done && !f.texture) {
            f.texture = bandedTexture(name, f.width, f.height);
            if (!f.texture) {
                finished = finish(make(name, Raster{})); // the placeholder
            }
        }
        if (!f.done) {
            const SDL_Rect target{0, piece.first, f.width, piece.count};
            SDL_UpdateTexture(f.texture, &target, piece.pixels, piece.pitch);
            f.opaque = f.opaque && piece.opaque;
            if (piece.content.w > 0 && piece.content.h > 0) {
                SDL_UnionRect(&f.content, &piece.content, &f.content);
            }
            if (--f.bandsLeft == 0) {
                describe(f.texture, f.opaque, f.content, SDL_Rect{0, 0, f.width, f.height}, f.width,
                         f.height, false);
                finished = finish(f.texture);
            }
        }
        SDL_FreeSurface(piece.surface);
        return finished;
    }
    }
    return false;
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

void SpriteCache::keepDrawnAhead(const SpriteRequest& sprite, const DrawnPiece& piece) {
    keepAhead(sprite, piece, true);
}

void SpriteCache::keepStaged(const SpriteRequest& sprite, const DrawnPiece& piece) {
    keepAhead(sprite, piece, false);
}

void SpriteCache::keepAhead(const SpriteRequest& sprite, const DrawnPiece& piece, bool withinRoom) {
    SDL_Surface* surface = piece.surface;
    const bool kept = piece.kind == DrawnPiece::Kind::Whole && surface && piece.error.empty() &&
                      textures_.find(KeyView{sprite.name, sprite.w, sprite.h}) == textures_.end() &&
                      (!withinRoom || heldBytes(piece.content, surface->w, surface->h) <= room());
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

void SpriteCache::trimToBudget(std::size_t incoming) {
    // The sprites about to be drawn will need room too: making it first keeps the peak low.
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
