// Scene switch: from the load request to the first frame of the new scene, for every shipped
// scene. The frame in which a requested load is applied builds the scene and draws it, so one
// frame after the request is timed. Before it, that frame runs what the frame loop does anyway
// (input, the previous scene's scripts, animations). "Cached": the scene's sprites are in the
// sprite cache (the scene was shown before); "uncached": the cache is emptied first, so every
// sprite is rasterised from its SVG file within the timed frame.
#include "bench/BenchScene.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>

namespace bench {

namespace {

OffscreenGame& switchGame() {
    static std::unique_ptr<OffscreenGame> game;
    if (!game) {
        game = std::make_unique<OffscreenGame>();
        atRelease([] { game.reset(); });
    }
    return *game;
}

void sceneSwitch(benchmark::State& state, const std::string& scene, bool cached) {
    OffscreenGame& g = switchGame();
    if (!g.load(scene)) {
        state.SkipWithError("the scene cannot be loaded");
        return;
    }
    g.frames(2); // the sprites it shows are in the cache now
    std::uint64_t rasterised = 0;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            g.sprites.clear();
            state.ResumeTiming();
        }
        const std::uint64_t before = g.sprites.misses();
        g.game.requestLoad(scene);
        g.frames(1);
        rasterised += g.sprites.misses() - before;
    }
    // Sprites rasterised in a timed frame: none when the cache is warm.
    state.counters["rasterised"] =
        benchmark::Counter(static_cast<double>(rasterised), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(g.game.objectsInOrder().size());
}

} // namespace

void registerSceneSwitchBenchmarks() {
    for (const std::string& scene : shippedScenes()) {
        for (const bool cached : {true, false}) {
            const std::string name =
                std::string(cached ? "BM_SwitchCached/" : "BM_SwitchUncached/") + scene;
            benchmark::RegisterBenchmark(name.c_str(), sceneSwitch, scene, cached)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.1)
                ->Repetitions(9)
                ->ReportAggregatesOnly();
        }
    }
}

} // namespace bench
