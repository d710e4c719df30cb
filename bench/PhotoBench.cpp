// The camera button's photo on level 2's show stage, for a window of design size and for a
// 390 x 844 phone at pixel ratio 3:
//   BM_StagePhoto            from the request to PNG bytes in hand, the stage drawn afresh
//                            offscreen with the software renderer, its sprites rasterised at
//                            the photo's size, then encoded (what `wardrobe run` does, all of
//                            it on the main thread);
//   BM_StagePhotoFromFrames  the photo drawn by the renderer that draws the frames, from the
//                            sprites its frames hold (what the window does on the main thread);
//   BM_StagePhotoFromSmallFrames  the same for a 450 x 800 window, whose photo is at design
//                            size: the first photo of a stage draws its sprites at that size;
//   BM_PhotoEncode           encoding the photo as PNG alone (a worker's time on the desktop,
//                            the main thread's in the browser);
//   BM_PhotoCardShow         the card's thumbnail made from the photo, on the main thread in
//                            the frame that shows the card.
// Writing the file is left out: it is the disk's time, not the game's.
#include "bench/BenchScene.h"
#include "platform/sdl/PhotoCard.h"
#include "platform/sdl/StagePhoto.h"
#include "platform/ui/PhotoRequest.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace bench {

namespace {

float arg(const benchmark::State& state, int i) {
    return static_cast<float>(state.range(i));
}

// Level 2's show stage, as the done button leaves it, drawn at a window of the benchmark's
// arguments (w, h) until its raster scale has settled; false, the benchmark skipped, when it
// cannot be loaded.
bool showStage(OffscreenGame& g, benchmark::State& state) {
    if (!g.load("Level2")) {
        state.SkipWithError("Level2 cannot be loaded");
        return false;
    }
    g.frames(60);
    g.game.find("Dressing")->setActive(false);
    g.game.find("Show")->setActive(true);
    g.game.viewport() = engine::Viewport::fit({arg(state, 0), arg(state, 1)});
    g.frames(30);
    return true;
}

const engine::PhotoRequest kRequest{{"Show/Flash"}};

void BM_StagePhoto(benchmark::State& state) {
    OffscreenGame g;
    if (!showStage(g, state)) {
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const engine::SurfacePtr photo = engine::drawStagePhoto(g.game, kRequest);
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

void BM_StagePhotoFromFrames(benchmark::State& state) {
    OffscreenGame g;
    if (!showStage(g, state)) {
        return;
    }
    const std::uint64_t missesBefore = g.sprites.misses();
    for (auto _ : state) {
        const engine::SurfacePtr photo =
            engine::drawStagePhoto(g.game, kRequest, g.canvas.renderer(), g.renderer);
        if (!photo) {
            state.SkipWithError("no photo");
            return;
        }
    }
    // Sprites rasterised for the photos (all in the first one).
    state.counters["rasterised"] = static_cast<double>(g.sprites.misses() - missesBefore);
}

// The first photo of the stage only, from a window smaller than design size: every iteration
// starts from the window's frames alone (its cache emptied and the stage drawn again).
void BM_StagePhotoFromSmallFrames(benchmark::State& state) {
    OffscreenGame g;
    if (!showStage(g, state)) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        g.sprites.clear();
        g.frames(2);
        state.ResumeTiming();
        const engine::SurfacePtr photo =
            engine::drawStagePhoto(g.game, kRequest, g.canvas.renderer(), g.renderer);
        if (!photo) {
            state.SkipWithError("no photo");
            return;
        }
    }
}

void BM_PhotoEncode(benchmark::State& state) {
    OffscreenGame g;
    if (!showStage(g, state)) {
        return;
    }
    const engine::SurfacePtr photo =
        engine::drawStagePhoto(g.game, kRequest, g.canvas.renderer(), g.renderer);
    std::size_t bytes = 0;
    for (auto _ : state) {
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

void BM_PhotoCardShow(benchmark::State& state) {
    OffscreenGame g;
    if (!showStage(g, state)) {
        return;
    }
    const engine::SurfacePtr photo =
        engine::drawStagePhoto(g.game, kRequest, g.canvas.renderer(), g.renderer);
    engine::PhotoCard card;
    for (auto _ : state) {
        card.show(g.canvas.renderer(), g.game.viewport(), photo.get(), true);
    }
}

} // namespace

BENCHMARK(BM_StagePhoto)
    ->Args({720, 1280})
    ->Args({1170, 2532})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_StagePhotoFromFrames)
    ->Args({720, 1280})
    ->Args({1170, 2532})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_StagePhotoFromSmallFrames)
    ->Args({450, 800})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_PhotoEncode)
    ->Args({720, 1280})
    ->Args({1170, 2532})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_PhotoCardShow)
    ->Args({720, 1280})
    ->Args({1170, 2532})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace bench
