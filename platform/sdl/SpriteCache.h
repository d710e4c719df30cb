// Sprite textures for one SDL renderer, kept by name and size at the pixel size they are drawn
// at, so a scene load that shows the same sprites finds them ready. The cache only stores: the
// sprite pipeline (platform/raster) draws the pixels, and the scheduler (SpriteScheduler.h)
// decides when and on which threads, handing each drawn piece here to become a texture (a
// band's rows go straight into their texture). A missing, unreadable or refused file gives one
// error line naming it and a magenta checker placeholder in its place, never a crash.
//
// Each texture knows whether every pixel of it is opaque, so that it can be drawn without
// blending, and a sprite with clear margins keeps only its content (partOf): a character layer
// fills a tenth of its canvas. With SDL's software renderer the textures are streaming ones, so
// that the scene renderer can read their pixels to resample them (QuadResampler.h). The
// textures live within a budget of pixel bytes, the scenes least recently shown dropped first.
#pragma once

#include "platform/core/Assets.h"
#include "platform/raster/SpriteDrawing.h"

#include <SDL_rect.h>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class SpriteCache {
  public:
    // A cache for textures of this renderer, reading art from the asset folders.
    SpriteCache(SDL_Renderer* renderer, AssetPaths assets);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The texture of a sprite at w x h pixels (each at least 1) if the cache holds it, counted
    // as a hit and marked as the current scene's; null if not (nothing is counted then).
    SDL_Texture* use(std::string_view name, int w, int h);

    // The same, only looking: nothing is counted or marked.
    SDL_Texture* find(std::string_view name, int w, int h) const;

    // True when the texture (one of this cache's) has no pixel that is not fully opaque.
    bool isOpaque(SDL_Texture* texture) const { return opaque_.count(texture) != 0; }

    // True where textures are made readable (SDL's software renderer), so pixels can be resampled.
    bool readableTextures() const { return software_; }

    // How a texture (one of this cache's) covers its sprite when it does not simply hold all
    // of it to be drawn: the sprite's size in pixels, the part of the sprite the texture holds
    // (a sprite with clear margins keeps only its content and a clear texel around it, so that
    // filtering at its edge reads what it did), and the part that is not all clear (empty when
    // nothing is), both in the sprite's pixels. Null when the texture is the whole sprite and
    // none of it is clear at its edges.
    struct Part {
        int spriteW = 0;
        int spriteH = 0;
        SDL_Rect held{};
        SDL_Rect content{};
    };
    const Part* partOf(SDL_Texture* texture) const {
        auto it = parts_.find(texture);
        return it == parts_.end() ? nullptr : &it->second;
    }

    // The sprite's pixels that are not all clear, when that is less than the whole sprite
    // (partOf); null when it is the whole. An empty rectangle: all clear.
    const SDL_Rect* contentOf(SDL_Texture* texture) const {
        const Part* part = partOf(texture);
        return part ? &part->content : nullptr;
    }

    // A sprite's texture being made from the pieces of its drawing (SpriteDrawing.h), as they
    // come: a sprite drawn whole is one piece, a banded one a plan and its bands.
    struct Making {
        SDL_Texture* texture = nullptr; // of a banded sprite, made by its plan or first band
        int width = 0;
        int height = 0;
        std::size_t bandsLeft = 0;
        bool opaque = true;
        SDL_Rect content{0, 0, 0, 0};
        bool done = false;
        // Destroys a banded texture that was not finished (its sprite's drawing was dropped).
        void drop();
    };

    // Puts a drawn piece of the sprite into the texture being made (the piece's pixels are
    // freed); once the sprite is finished, keeps its texture (or a placeholder) as one used by
    // `scene` and counts a miss, and returns true. A banded sprite's texture is made with its
    // plan when `textureAtPlan`, else with its first band.
    bool put(const SpriteRequest& sprite, Making& making, const DrawnPiece& piece,
             std::uint64_t scene, bool textureAtPlan);

    // Keeps a sprite drawn ahead of its scene (SpritePrefetch.h) as a texture of no scene yet,
    // the first to be dropped when a scene needs room, unless it is cached already, could not
    // be drawn, or does not fit in the budget's room; the piece's pixels are freed either way.
    void keepDrawnAhead(const SpriteRequest& sprite, const DrawnPiece& piece);

    // The same for a sprite of the scene about to be shown, its load waiting for it
    // (SlicedPrefetch.h): kept even past the budget, whose room the old scene may still hold (its
    // textures are dropped by the new scene's first frame).
    void keepStaged(const SpriteRequest& sprite, const DrawnPiece& piece);

    // Sprites kept from drawing ahead.
    std::uint64_t drawnAhead() const { return drawnAhead_; }

    // Bytes the budget has room for beside the textures held now.
    std::size_t room() const { return budget_ > bytes_ ? budget_ - bytes_ : 0; }

    // Pixel bytes of a texture of w x h.
    static constexpr std::size_t textureBytes(int w, int h) {
        return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    }

    // The asset folders the art is read from.
    const AssetPaths& assets() const { return assets_; }

    // Drops every texture (e.g. when the window size changes); the counters stay. Sprites
    // being drawn when it is cleared are of the old size: clear() first tells those who draw
    // them (whenCleared), and clears() counts the clears for any drawing started before one.
    void clear();
    std::uint64_t clears() const { return clears_; }

    // Calls `dropOldDrawing` at the start of every clear(), until forgetWhenCleared(owner).
    void whenCleared(const void* owner, std::function<void()> dropOldDrawing);
    void forgetWhenCleared(const void* owner);

    // The texture budget: pixel bytes the cache may hold (32 MiB unless set). Over it,
    // trimToBudget() drops the textures of the scenes least recently shown first.
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t budget() const { return budget_; }

    // Starts a new scene: lookups from now on mark their textures as the current scene's.
    void beginScene() { ++scene_; }
    std::uint64_t scene() const { return scene_; }

    // Drops textures of earlier scenes, least recently used first, until the cache and
    // `incoming` bytes more (the sprites about to be drawn) fit its budget, and hands the freed
    // memory back to the system. The current scene's textures (looked up since beginScene) are
    // never dropped, whatever the budget.
    void trimToBudget(std::size_t incoming = 0);

    // Pixel bytes of the textures held now.
    std::size_t bytes() const { return bytes_; }

    // Lookups answered from the cache.
    std::uint64_t hits() const { return hits_; }

    // Lookups that had to rasterise (or make a placeholder).
    std::uint64_t misses() const { return misses_; }

    // Textures held now.
    std::size_t size() const { return textures_.size(); }

    // Counts up whenever textures are dropped, so that what was made from them can be too.
    std::uint64_t generation() const { return generation_; }

  private:
    struct Key {
        std::string name;
        int w = 0;
        int h = 0;
    };
    struct KeyView {
        std::string_view name;
        int w = 0;
        int h = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.name, k.w, k.h}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.name, k.w, k.h}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            const KeyView x = view(a);
            const KeyView y = view(b);
            return x.w == y.w && x.h == y.h && x.name == y.name;
        }
    };

    // A sprite's pixels as drawn whole, or null and why not.
    struct Raster {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        SDL_Rect content{}; // texels not fully transparent
        std::string error;
    };
    SDL_Texture* make(const std::string& name, const Raster& raster);
    void keepAhead(const SpriteRequest& sprite, const DrawnPiece& piece, bool withinRoom);
    SDL_Texture* bandedTexture(const std::string& name, int w, int h);
    void describe(SDL_Texture* texture, bool opaque, const SDL_Rect& content, const SDL_Rect& held,
                  int w, int h, bool placeholder);
    void reportOnce(const std::string& name, const std::string& message);
    void remember(Key key, SDL_Texture* texture, std::uint64_t scene);
    void noteUse(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    bool software_ = false; // SDL's software renderer: textures are made readable
    AssetPaths assets_;
    std::unordered_map<Key, SDL_Texture*, KeyHash, KeyEqual> textures_;
    std::set<SDL_Texture*> opaque_;
    std::unordered_map<SDL_Texture*, Part> parts_; // only where the sprite has clear margins
    std::uint64_t drawnAhead_ = 0;
    std::uint64_t clears_ = 0;
    std::vector<std::pair<const void*, std::function<void()>>> whenCleared_;
    std::set<std::string> reported_;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
    std::uint64_t generation_ = 0;
    // The texture budget: the pixel bytes of each texture and the scene that last used it.
    struct Use {
        std::size_t bytes = 0;
        std::uint64_t scene = 0;
    };
    std::unordered_map<SDL_Texture*, Use> uses_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = std::size_t{32} << 20;
    std::uint64_t scene_ = 0;
};

} // namespace engine
