// The camera button's photo: the time from the request to PNG bytes in hand (the stage drawn
// afresh offscreen with the software renderer, its sprites rasterised at the photo's size,
// then encoded), on level 2's show stage, for a window of design size and for a 390 x 844
// phone at pixel ratio 3. The frame that answers the press takes this long on the main thread
// (the desktop window and `wardrobe run`; the browser has no worker threads and is slower).
// Writing the file is left out: it is the disk's time, not the game's.
#include "bench/BenchScene.h"
#include "platform/sdl/StagePhoto.h"
#include "platform/ui/PhotoRequest.h"

#include <benchmark/benchmark.h>
#include <string>

namespace bench {

namespace {

void BM_StagePhoto(benchmark::State& state) {
    OffscreenGame g;
    if (!g.load("Level2")) {
        state.SkipWithError("Level2 cannot be loaded");
        return;
    }
    g.frames(60);
    // The show stage, as the done button leaves it.
    g.game.find("Dressing")->setActive(false);
    g.game.find("Show")->setActive(true);
    g.frames(30);
    g.game.viewport() = engine::Viewport::fit(
        {static_cast<float>(state.range(0)), static_cast<float>(state.range(1))});
    const engine::PhotoRequest request{{"Show/Flash"}};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const engine::SurfacePtr photo = engine::drawStagePhoto(g.game, request);
        std::string png;
        std::string error;
        if (!photo || !engine::encodePng(photo.get(), png, error)) {
            state.SkipWithError("no photo");
            return;
        }
        bytes = png.size();
    }
    state.counters["png_KiB"] = static_cast<double>(bytes) / 1024;
}

} // namespace

BENCHMARK(BM_StagePhoto)
    ->Args({720, 1280})
    ->Args({1170, 2532})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace bench
