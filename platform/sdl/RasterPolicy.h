// Where and when this platform draws sprites. The desktop draws on worker threads: a frame's
// missing sprites side by side, those its cover hides behind it, and the next scenes' sprites
// ahead on a few idle workers while the player looks at the scene before. The browser build
// has no threads: it draws on the main thread when a frame asks, and nothing ahead; a policy that
// draws a new scene's sprites in slices over the frames before it is shown (SceneStaging.h) is
// built and tested, not yet chosen (RasterPolicy.cpp says why).
// The sprite scheduler (SpriteScheduler.h) runs the jobs as the policy says.
#pragma once

#include "platform/sdl/SceneStaging.h"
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

    // What draws a new scene's sprites while its load waits and the old scene runs on, or null
    // where a load goes as soon as it is asked for (its first frame draws what it lacks).
    virtual std::unique_ptr<SceneStaging>
    sceneStaging(SpriteScheduler& scheduler, SpritePrefetch::SpritesOf spritesOf) const = 0;
};

// The desktop's: one worker per core for a frame (at most eight), drawing ahead on two.
class WorkerThreadsPolicy final : public RasterPolicy {
  public:
    std::size_t frameWorkers() const override;
    std::unique_ptr<SpritePrefetch>
    drawingAhead(SpriteScheduler& scheduler, SpritePrefetch::SpritesOf spritesOf) const override;
    std::unique_ptr<SceneStaging> sceneStaging(SpriteScheduler&,
                                               SpritePrefetch::SpritesOf) const override {
        return nullptr;
    }
};

// Everything on the calling thread when a frame asks for it, nothing ahead, no staging.
class MainThreadPolicy final : public RasterPolicy {
  public:
    std::size_t frameWorkers() const override { return 0; }
    std::unique_ptr<SpritePrefetch> drawingAhead(SpriteScheduler&,
                                                 SpritePrefetch::SpritesOf) const override {
        return nullptr;
    }
    std::unique_ptr<SceneStaging> sceneStaging(SpriteScheduler&,
                                               SpritePrefetch::SpritesOf) const override {
        return nullptr;
    }
};

// For the browser: on the calling thread, nothing ahead, and a new scene's sprites drawn in
// slices of a frame while the old scene runs on, the scene shown once they are all drawn.
class FrameSlicesPolicy final : public RasterPolicy {
  public:
    // Milliseconds of a frame after which no further sprite of the new scene is started.
    static constexpr int kSliceMs = 10;

    explicit FrameSlicesPolicy(int sliceMs = kSliceMs) : sliceMs_(sliceMs) {}
    std::size_t frameWorkers() const override { return 0; }
    std::unique_ptr<SpritePrefetch> drawingAhead(SpriteScheduler&,
                                                 SpritePrefetch::SpritesOf) const override {
        return nullptr;
    }
    std::unique_ptr<SceneStaging> sceneStaging(SpriteScheduler& scheduler,
                                               SpritePrefetch::SpritesOf spritesOf) const override {
        return std::make_unique<SceneStaging>(scheduler, std::move(spritesOf), sliceMs_);
    }

  private:
    int sliceMs_;
};

// The policy of the platform this is built for.
std::unique_ptr<RasterPolicy> platformRasterPolicy();

} // namespace engine
