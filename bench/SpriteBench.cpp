// Rasterising and caching every sprite of the demo scene at the size a 720 x 1280 window
// draws it, from the SVG files, into a cold cache.
#include "bench/BenchScene.h"
#include "game/GameScripts.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/systems/StandardSystems.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <memory>

namespace bench {

namespace {

void BM_RasteriseDemoSprites(benchmark::State& state) {
    engine::Engine game(::game::gameScripts(), engine::AssetPaths::installed(),
                        engine::standardSystems());
    game.loadSceneNow("Demo");
    game.runFrame(1.0f / 60);
    engine::OffscreenCanvas canvas(720, 1280);
    std::size_t sprites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = std::make_unique<engine::SpriteCache>(canvas.renderer(), game.assets());
        engine::SceneRenderer renderer(canvas.renderer(), *cache);
        state.ResumeTiming();
        // One frame of the scene asks the cold cache for every sprite it shows.
        renderer.draw(game);
        state.PauseTiming();
        sprites = cache->size();
        cache.reset();
        state.ResumeTiming();
    }
    state.counters["sprites"] = static_cast<double>(sprites);
}

} // namespace

BENCHMARK(BM_RasteriseDemoSprites)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

} // namespace bench
