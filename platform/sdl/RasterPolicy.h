// Where and when this platform draws sprites. The desktop draws on worker threads: a frame's
// missing sprites side by side, those its cover hides behind it, and the next scenes' sprites
// ahead on a few idle workers while the player looks at the scene before. The browser build
// has no threads: a frame draws what it lacks on the main thread, and nothing is drawn ahead.
// The sprite scheduler (SpriteScheduler.h) runs the jobs as the policy says.
#pragma once

#include "platform/sdl/SpritePrefetch.h"

#include <cstddef>
#include <memory>

namespace engine {

class SpriteScheduler;

class RasterPolicy {
  public:
    virtual ~RasterPolicy() = default;

    // Worker threads that draw a frame's missing sprites; none: the calling thread draws them,
    // and the frame waits for every one of them (nothing can be drawn behind it).
    virtual std::size_t frameWorkers() const = 0;

    // Drawing ahead for the scheduler's cache, or null where this platform draws nothing ahead.
    virtual std::unique_ptr<SpritePrefetch>
    drawingAhead(SpriteScheduler& scheduler, SpritePrefetch::SpritesOf spritesOf) const = 0;
};

// The desktop's: one worker per core for a frame (at most eight), drawing ahead on two.
class WorkerThreadsPolicy final : public RasterPolicy {
  public:
    std::size_t frameWorkers() const override;
    std::unique_ptr<SpritePrefetch>
    drawingAhead(SpriteScheduler& scheduler, SpritePrefetch::SpritesOf spritesOf) const override;
};

// The browser's: everything on the calling thread, nothing ahead.
class MainThreadPolicy final : public RasterPolicy {
  public:
    std::size_t frameWorkers() const override { return 0; }
    std::unique_ptr<SpritePrefetch> drawingAhead(SpriteScheduler&,
                                                 SpritePrefetch::SpritesOf) const override {
        return nullptr;
    }
};

// The policy of the platform this is built for.
std::unique_ptr<RasterPolicy> platformRasterPolicy();

} // namespace engine
