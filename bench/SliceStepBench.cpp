// The browser's drawing ahead step by step (SlicedPrefetch.h): every shipped scene's sprites at
// the phone's pixels (the browser test's 1170 x 2532 canvas), drawn on this thread a step at a
// time as the browser draws them between frames (a file read, a small sprite, a band of a large
// SVG; SpriteDrawing with kJoinedBands), and reading the scene's file (the first step of looking
// at a scene ahead). The time is the whole scene's drawing; counters: "longest_step_ms" (the
// longest step, which a frame's slice cannot cut), "read_ms" (the scene's file read and its
// sprites listed), "steps". In the browser every step is slower by the WebAssembly and by the
// phone's processor (docs/performance.md, "In the browser", gives the factor measured there).
#include "bench/BenchScene.h"
#include "game/GameScripts.h"
#include "platform/raster/SpriteDrawing.h"
#include "platform/sdl/RasterPolicy.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/systems/StandardSystems.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <optional>

namespace bench {

namespace {

constexpr int kPhoneWidth = 1170;
constexpr int kPhoneHeight = 2532;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void slicedScene(benchmark::State& state, const std::string& scene) {
    engine::Engine game(::game::gameScripts(), engine::AssetPaths::installed(),
                        engine::standardSystems());
    engine::OffscreenCanvas canvas(kPhoneWidth, kPhoneHeight);
    engine::SpriteCache sprites(canvas.renderer(), game.assets());
    engine::SceneRenderer renderer(canvas.renderer(), sprites,
                                   std::make_unique<engine::FrameSlicesPolicy>(0, 0));
    game.viewport() = engine::Viewport::fit(
        engine::Vec2{static_cast<float>(kPhoneWidth), static_cast<float>(kPhoneHeight)});
    game.addSystem(renderer);
    if (!game.loadSceneNow(scene).empty()) {
        state.SkipWithError("the scene does not load");
        return;
    }
    renderer.setDrawingAhead(false);
    game.runFrame(1.0f / 60); // places the frame at the phone's raster scale
    double longest = 0;
    double read = 0;
    std::size_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sprites.clear();
        state.ResumeTiming();
        const auto readStart = std::chrono::steady_clock::now();
        std::vector<engine::SpriteRequest> wanted = renderer.spritesOfScene(game, scene);
        read = msSince(readStart);
        engine::SpriteDrawing drawing(game.assets(), std::move(wanted), 0, engine::kJoinedBands);
        longest = 0;
        steps = 0;
        while (!drawing.finished()) {
            const auto stepStart = std::chrono::steady_clock::now();
            drawing.drawHere([] { return true; });
            longest = std::max(longest, msSince(stepStart));
            ++steps;
            while (std::optional<engine::DrawnPiece> piece = drawing.nextIfDone()) {
                SDL_FreeSurface(piece->surface);
            }
        }
    }
    game.removeSystem(renderer);
    state.counters["longest_step_ms"] = longest;
    state.counters["read_ms"] = read;
    state.counters["steps"] = static_cast<double>(steps);
}

} // namespace

void registerSliceStepBenchmarks() {
    for (const std::string& scene : shippedScenes()) {
        const std::string name = "BM_SlicedScene/" + scene;
        benchmark::RegisterBenchmark(name.c_str(), slicedScene, scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly();
    }
}

} // namespace bench
