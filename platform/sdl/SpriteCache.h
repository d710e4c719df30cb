// Sprite textures for one SDL renderer, rasterised from the art files at the pixel size they
// are drawn at and kept by name and size, so a scene load that shows the same sprites finds
// them ready. SVG files go through our guard and SDL_image's SVG reader at that size; PNG files
// are loaded as they are (SpriteRaster.h), both within the sprite budgets (SpriteBudget.h). A
// missing, unreadable or refused file gives one error line naming it and a magenta checker
// placeholder in its place, never a crash.
//
// A frame that meets sprites the cache lacks rasterises them together: while deferring, get()
// notes each missing sprite and answers null, and rasteriseNoted() then draws the noted sprites
// side by side on worker threads, largest first, large SVGs in bands (SpriteDrawing.h), while
// the calling thread makes each texture as its pixels come in (a band's rows go straight into
// their texture). The scene renderer does this, so a scene's first frame waits for its slowest
// part rather than for all of its sprites in turn. The sprites a frame does not show (under its
// cover) are drawn after the others, behind the frame, and become textures on later frames. Each
// texture knows whether every pixel of it is opaque, so that it can be drawn without blending, and
// a sprite with clear margins keeps only its content (partOf): a character layer fills a tenth of
// its canvas. With SDL's software renderer the textures are streaming ones, so that the scene
// renderer can read their pixels to resample them (QuadResampler.h).
#pragma once

#include "platform/core/Assets.h"
#include "platform/sdl/SpriteDrawing.h"

#include <SDL_rect.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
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

    // The texture of a sprite at w x h pixels (at least 1 x 1), made on first use; a
    // placeholder when the file is missing or unreadable. Never null while the renderer works,
    // except while deferring, when a sprite not cached yet is noted and answered with null.
    SDL_Texture* get(std::string_view name, int w, int h);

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

    // While on, get() notes the sprites it lacks instead of rasterising them one by one.
    void setDeferring(bool deferring) { deferring_ = deferring; }

    // While on, get() only looks: it notes the sprites it lacks (for takeNoted), and what it
    // finds is neither counted nor marked as the current scene's.
    void setProbing(bool probing) { probing_ = probing; }

    // The sprites noted while deferring or probing, taken out of the cache's hands.
    std::vector<SpriteRequest> takeNoted();

    // Keeps a sprite drawn ahead of its scene (SpritePrefetch.h) as a texture of no scene yet,
    // the first to be dropped when a scene needs room, unless it is cached already, could not
    // be drawn, or does not fit in the budget's room; the piece's pixels are freed either way.
    void keepDrawnAhead(const SpriteRequest& sprite, const DrawnPiece& piece);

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

    // While on, lookups count as neither hits nor misses (a frame collected again once its
    // noted sprites are made).
    void setUncounted(bool uncounted) { uncounted_ = uncounted; }

    // Sprites noted while deferring (for rasteriseNoted), in the order they were noted.
    std::size_t notedCount() const { return noted_.size(); }

    // The place of a sprite among those noted while deferring, or none if it is not noted.
    std::optional<std::size_t> notedPlace(std::string_view name, int w, int h) const;

    // Drops the sprites noted while deferring: a frame collected again for what is cached.
    void forgetNoted() { noted_.clear(); }

    // Rasterises every sprite noted while deferring, side by side on up to one worker thread
    // per core, and makes their textures as the rasters come; returns how many it started.
    // `hidden` marks, by their place among the noted, the sprites the frame does not show
    // (they lie under an opaque quad that covers the screen): with workers, the frame waits
    // only for the others, and the hidden ones are drawn after them, behind the cover, their
    // textures made on later frames (takeDrawnBehind) or as soon as a frame shows them. When the
    // cover is itself among the noted (`cover`, its place), the hidden ones are waited for as
    // well should it turn out not to be opaque. Noted sprites already being drawn behind are
    // not drawn again: a frame that shows one waits for it.
    std::size_t rasteriseNoted(const std::vector<bool>& hidden = {},
                               std::optional<std::size_t> cover = std::nullopt);

    // Makes the textures of the sprites drawn behind a cover whose pixels are done, without
    // waiting for the others, for at most kBehindMsPerFrame.
    void takeDrawnBehind();
    static constexpr int kBehindMsPerFrame = 4;

    // Waits for every sprite being drawn behind a cover, and makes their textures.
    void finishDrawnBehind();

    // Sprites being drawn behind a cover now.
    std::size_t drawingBehind() const;

    // Drops every texture (e.g. when the window size changes); the counters stay.
    void clear();

    // The texture budget: pixel bytes the cache may hold (32 MiB unless set). Over it,
    // trimToBudget() drops the textures of the scenes least recently shown first.
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t budget() const { return budget_; }

    // Starts a new scene: lookups from now on mark their textures as the current scene's.
    void beginScene() { ++scene_; }

    // Drops textures of earlier scenes, least recently used first, until the cache and the
    // sprites noted for rasterising fit its budget, and hands the freed memory back to the
    // system. The current scene's textures (looked up since beginScene) are never dropped,
    // whatever the budget.
    void trimToBudget();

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

    // A batch of sprites being drawn, and the textures it fills as their pieces come.
    struct Batch;

    // A sprite's pixels as drawn whole, or null and why not.
    struct Raster {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        SDL_Rect content{}; // texels not fully transparent
        std::string error;
    };
    void drawAll(std::vector<Key> keys, std::size_t threads);
    std::unique_ptr<Batch> startBatch(std::vector<Key> keys, const std::vector<bool>& later,
                                      std::size_t threads);
    // Makes what comes of the batch's pieces until `enough` holds or, when not waiting, no
    // piece is done; true when every sprite of the batch is finished.
    bool takePieces(Batch& batch, bool wait, const std::function<bool()>& enough,
                    bool setLaterAside = false);
    bool isDrawnBehind(const KeyView& key) const;
    SDL_Texture* make(const std::string& name, const Raster& raster);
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
    std::vector<Key> noted_;
    std::vector<std::unique_ptr<Batch>> behind_; // batches still drawing sprites behind a cover
    bool deferring_ = false;
    bool probing_ = false;
    std::uint64_t drawnAhead_ = 0;
    bool uncounted_ = false;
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
