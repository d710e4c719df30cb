// The raster jobs of one sprite cache: which sprites are drawn, when, and on which threads, as
// the platform's policy says (RasterPolicy.h). The cache stores the textures (SpriteCache.h);
// the sprite pipeline draws the pixels (platform/raster).
//
// A frame that meets sprites the cache lacks notes them (SpriteNotes.h) and has them drawn
// together: with workers, side by side, largest first, large SVGs in bands (SpriteDrawing.h),
// while the calling thread makes each texture as its pixels come in, so a scene's first frame
// waits for its slowest part rather than for all of its sprites in turn. The sprites a frame
// does not show (under its cover) are drawn after the others, behind the frame, and become
// textures on later frames, or as soon as a frame shows one. Between frames, where the policy
// has it, the sprites of the scenes the shown one leads to are drawn ahead (DrawingAhead.h).
#pragma once

#include "platform/raster/SpriteDrawing.h"
#include "platform/sdl/DrawingAhead.h"
#include "platform/sdl/RasterPolicy.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Texture;

namespace engine {

class Engine;
class SpriteCache;
class SpriteNotes;

class SpriteScheduler {
  public:
    // Schedules the drawing of the cache's sprites as the policy says; `spritesOf` tells what
    // a scene's first frame would draw, for drawing ahead.
    SpriteScheduler(SpriteCache& sprites, std::unique_ptr<RasterPolicy> policy,
                    DrawingAhead::SpritesOf spritesOf);
    ~SpriteScheduler();
    SpriteScheduler(const SpriteScheduler&) = delete;
    SpriteScheduler& operator=(const SpriteScheduler&) = delete;

    SpriteCache& sprites() const { return sprites_; }

    // The texture of a sprite at w x h pixels, drawn here and now on this thread when the
    // cache lacks it (one being drawn behind a cover is waited for); a placeholder when the
    // file is missing or unreadable. Null only when the renderer makes no textures.
    SDL_Texture* get(std::string_view name, int w, int h);

    // Draws the noted sprites and makes their textures, taking them out of the notes; returns
    // how many it started. With workers, `hidden` marks, by their place among the noted, the
    // sprites the frame does not show (they lie under an opaque quad that covers the screen):
    // the frame waits only for the others, and the hidden ones are drawn after them, behind
    // the cover, their textures made on later frames (takeDrawnBehind) or as soon as a frame
    // shows them. When the cover is itself among the noted (`cover`, its place), the hidden
    // ones are waited for as well should it turn out not to be opaque. Noted sprites already
    // being drawn behind are not drawn again: a frame that shows one waits for it.
    std::size_t draw(SpriteNotes& noted, const std::vector<bool>& hidden = {},
                     std::optional<std::size_t> cover = std::nullopt);

    // Makes the textures of the sprites drawn behind a cover whose pixels are done, without
    // waiting for the others, for at most kBehindMsPerFrame.
    void takeDrawnBehind();
    static constexpr int kBehindMsPerFrame = 4;

    // Waits for every sprite being drawn behind a cover, and makes their textures.
    void finishDrawnBehind();

    // Sprites being drawn behind a cover now.
    std::size_t drawingBehind() const;

    // A new scene is about to show: what is being drawn ahead is waited for and kept (the scene
    // may need it), what the last scene's cover hid is finished (a curtain hides it for the
    // best part of a second, and two scenes' rasters in hand at once would pass the memory
    // goal), and the cache starts the scene.
    void beginScene();

    // Once a frame, after it is drawn: drawing ahead goes on.
    void afterFrame(const Engine& engine);

    // Whether a load of the scene may go now (Engine::stageLoadsWith): as drawing ahead says
    // (DrawingAhead::staged); at once when nothing draws ahead.
    bool staged(const Engine& engine, const std::string& scene);

    // Drawing ahead, where the policy has it (on by default there).
    void setDrawingAhead(bool on);
    bool drawingAhead() const { return prefetch_ != nullptr; }

    // Keeps a sprite drawn ahead (SpriteCache::keepDrawnAhead), unless it is being drawn behind
    // a cover now; the piece's pixels are freed either way.
    void keepDrawnAhead(const SpriteRequest& sprite, const DrawnPiece& piece);

    // Keeps a sprite drawn for a load that waits for it (SpriteCache::keepStaged).
    void keepStaged(const SpriteRequest& sprite, const DrawnPiece& piece);

  private:
    struct Batch; // a batch of sprites being drawn, and the textures it fills as pieces come

    std::unique_ptr<Batch> startBatch(std::vector<SpriteRequest> sprites, std::vector<bool> later,
                                      std::size_t threads);
    // Makes what comes of the batch's pieces until `enough` holds or, when not waiting, no
    // piece is done; true when every sprite of the batch is finished.
    bool takePieces(Batch& batch, bool wait, const std::function<bool()>& enough,
                    bool setLaterAside = false);
    bool isDrawnBehind(const SpriteRequest& sprite) const;
    void dropStaleBatches();

    SpriteCache& sprites_;
    std::unique_ptr<RasterPolicy> policy_;
    DrawingAhead::SpritesOf spritesOf_;
    std::unique_ptr<DrawingAhead> prefetch_;
    std::vector<std::unique_ptr<Batch>> behind_; // batches still drawing sprites behind a cover
};

} // namespace engine
