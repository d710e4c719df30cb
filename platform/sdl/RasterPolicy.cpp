#include "platform/sdl/RasterPolicy.h"

#include "platform/sdl/SpritePrefetch.h"

#include <algorithm>
#include <thread>

namespace engine {

std::size_t WorkerThreadsPolicy::frameWorkers() const {
    // At most eight: every worker holds a raster until its texture is made, and more of them at
    // once would take the whole run past its memory goal.
    return std::min<std::size_t>(8, std::max(1u, std::thread::hardware_concurrency()));
}

std::unique_ptr<DrawingAhead>
WorkerThreadsPolicy::drawingAhead(SpriteScheduler& scheduler,
                                  DrawingAhead::SpritesOf spritesOf) const {
    return std::make_unique<SpritePrefetch>(scheduler, std::move(spritesOf));
}

std::unique_ptr<DrawingAhead>
FrameSlicesPolicy::drawingAhead(SpriteScheduler& scheduler,
                                DrawingAhead::SpritesOf spritesOf) const {
    return std::make_unique<SlicedPrefetch>(scheduler, std::move(spritesOf), makeTasks_(), leastMs_,
                                            mostMs_);
}

std::unique_ptr<RasterPolicy> platformRasterPolicy() {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads (see scripts/web): a slice of each frame, large SVGs a
    // band at a time (docs/performance.md, "In the browser").
    return std::make_unique<FrameSlicesPolicy>();
#else
    return std::make_unique<WorkerThreadsPolicy>();
#endif
}

} // namespace engine
