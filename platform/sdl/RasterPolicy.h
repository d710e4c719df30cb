// Where and when this platform draws sprites. The desktop draws on worker threads: a frame's
// missing sprites side by side, those its cover hides behind it, and the next scenes' sprites
// ahead on a few idle workers while the player looks at the scene before (SpritePrefetch.h). The
// browser build has no threads: it draws the next scenes' sprites on the main thread, a slice of
// each frame, and a scene change waits for its scene's sprites while the old scene runs on
// (SlicedPrefetch.h). The sprite scheduler (SpriteScheduler.h) runs the jobs as the policy says.
#pragma once

#include "platform/sdl/DrawingAhead.h"
#include "platform/sdl/SlicedPrefetch.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class SpriteScheduler;

class RasterPolicy {
  public:
    virtual ~RasterPolicy() = default;

    // Worker threads that draw a frame's missing sprites; none: the calling thread draws them,
    // and the frame waits for every one of them (nothing can be drawn behind it).
    virtual std::size_t frameWorkers() const = 0;

    // Drawing ahead for the scheduler's cache, or null where this platform draws nothing ahead
    // (then a load goes as soon as it is asked for, and its first frame draws what it lacks).
    virtual std::unique_ptr<DrawingAhead> drawingAhead(SpriteScheduler& scheduler,
                                                       DrawingAhead::SpritesOf spritesOf) const = 0;

    // The texture budget this platform gives the sprite cache, where it is not the cache's own.
    virtual std::optional<std::size_t> textureBudget() const { return std::nullopt; }
};

// The desktop's: one worker per core for a frame (at most eight), drawing ahead on two.
class WorkerThreadsPolicy final : public RasterPolicy {
  public:
    std::size_t frameWorkers() const override;
    std::unique_ptr<DrawingAhead> drawingAhead(SpriteScheduler& scheduler,
                                               DrawingAhead::SpritesOf spritesOf) const override;
};

// Everything on the calling thread when a frame asks for it, nothing ahead.
class MainThreadPolicy final : public RasterPolicy {
  public:
    std::size_t frameWorkers() const override { return 0; }
    std::unique_ptr<DrawingAhead> drawingAhead(SpriteScheduler&,
                                               DrawingAhead::SpritesOf) const override {
        return nullptr;
    }
};

// The browser's: on the main thread, the next scenes' sprites drawn a slice of each frame and a
// scene change staged (SlicedPrefetch.h). Its textures are the phone's full pixels (a screen of
// 1170 x 2532 has backgrounds of 11.6 MiB), so the budget holds the shown scene and the next.
class FrameSlicesPolicy final : public RasterPolicy {
  public:
    static constexpr std::size_t kTextureBudget = std::size_t{128} << 20;

    // Where each drawing ahead runs its slices (SliceTasks.h).
    using MakeTasks = std::function<std::unique_ptr<SliceTasks>()>;

    // The slice's bounds in milliseconds (SlicedPrefetch.h; 0 and 0: a step a frame).
    explicit FrameSlicesPolicy(int leastMs = SlicedPrefetch::kLeastSliceMs,
                               int mostMs = SlicedPrefetch::kMostSliceMs,
                               MakeTasks makeTasks = platformSliceTasks)
        : leastMs_(leastMs), mostMs_(mostMs), makeTasks_(std::move(makeTasks)) {}
    std::size_t frameWorkers() const override { return 0; }
    std::unique_ptr<DrawingAhead> drawingAhead(SpriteScheduler& scheduler,
                                               DrawingAhead::SpritesOf spritesOf) const override;
    std::optional<std::size_t> textureBudget() const override { return kTextureBudget; }

  private:
    int leastMs_;
    int mostMs_;
    MakeTasks makeTasks_;
};

// The policy of the platform this is built for.
std::unique_ptr<RasterPolicy> platformRasterPolicy();

} // namespace engine
