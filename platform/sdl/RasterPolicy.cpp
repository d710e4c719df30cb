#include "platform/sdl/RasterPolicy.h"

#include <algorithm>
#include <thread>

namespace engine {

std::size_t WorkerThreadsPolicy::frameWorkers() const {
    // At most eight: every worker holds a raster until its texture is made, and more of them at
    // once would take the whole run past its memory goal.
    return std::min<std::size_t>(8, std::max(1u, std::thread::hardware_concurrency()));
}

std::unique_ptr<SpritePrefetch>
WorkerThreadsPolicy::drawingAhead(SpriteScheduler& scheduler,
                                  SpritePrefetch::SpritesOf spritesOf) const {
    return std::make_unique<SpritePrefetch>(scheduler, std::move(spritesOf));
}

std::unique_ptr<RasterPolicy> platformRasterPolicy() {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads (see scripts/web). Staging scene changes in slices
    // (FrameSlicesPolicy) answered a tap sooner but left each task as long as the largest
    // sprite, a full-screen background drawn whole, and the new scene later at the floor's
    // pace: it waits for backgrounds drawn in bands (docs/performance.md, "In the browser").
    return std::make_unique<MainThreadPolicy>();
#else
    return std::make_unique<WorkerThreadsPolicy>();
#endif
}

} // namespace engine
