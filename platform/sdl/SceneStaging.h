// A scene change drawn in slices on the main thread: while a load waits (Engine::stageLoadsWith),
// the old scene goes on animating and taking input, and each frame draws the next of the new
// scene's sprites into the cache, more of them while the frame's slice lasts; the frame after the
// last one lets the load go, and the new scene's first frame finds its textures ready. The
// browser build has no threads, and a scene whose sprites were all drawn in its first frame held
// the page for half a second at a phone's pace (docs/performance.md, "In the browser").
#pragma once

#include "platform/raster/SpriteDrawing.h"
#include "platform/sdl/SpritePrefetch.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SpriteScheduler;

class SceneStaging {
  public:
    // Draws into the scheduler's cache; `sliceMs` is the time of a frame after which no further
    // sprite is started (the first one is drawn whatever its time).
    SceneStaging(SpriteScheduler& scheduler, SpritePrefetch::SpritesOf spritesOf, int sliceMs);

    // Once a frame while a load of `scene` waits: true once its sprites are drawn, and the load
    // may go; else draws the next of them (a new scene's first call only reads its file).
    bool staged(const Engine& engine, const std::string& scene);

    // Sprites of the scene being staged not drawn yet.
    std::size_t left() const { return sprites_.size() - next_; }

  private:
    void drawNext();

    SpriteScheduler& scheduler_;
    SpritePrefetch::SpritesOf spritesOf_;
    int sliceMs_;
    std::string scene_; // the scene being staged
    std::vector<SpriteRequest> sprites_;
    std::size_t next_ = 0;
};

} // namespace engine
