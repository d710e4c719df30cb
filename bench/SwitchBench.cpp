// Scene switch: from the load request to the first frame of the new scene, for every shipped
// scene. The frame in which a requested load is applied builds the scene and draws it, so one
// frame after the request is timed. Before it, that frame runs what the frame loop does anyway
// (input, the previous scene's scripts, animations). "Cached": the scene's sprites are in the
// sprite cache (the scene was shown before); "uncached": the cache is emptied first, so every
// sprite is rasterised from its SVG file within the timed frame, or drawn behind the curtain
// that first frame shows; the slowest of the 40 frames after it (paced at 60 Hz, untimed) is
// the counter "after_ms". Neither draws ahead.
// "After leading": the cache is emptied, a scene that leads to this one is shown for one second
// (60 frames paced at 60 Hz), drawing ahead as the game does (SpritePrefetch.h), and then the
// switch is timed; the leading scene is the one whose classes name this scene first among the
// scenes they load (its place in that list: counter "place", from 0).
#include "bench/BenchScene.h"
#include "platform/sdl/SpritePrefetch.h"
#include "platform/sdl/SpriteScheduler.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

namespace {

// Frames shown after an uncached switch, to see that none of them stalls.
constexpr int kFramesAfter = 40;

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
    g.renderer.setDrawingAhead(false);
    if (!g.load(scene)) {
        state.SkipWithError("the scene cannot be loaded");
        return;
    }
    g.frames(2); // the sprites it shows are in the cache now
    g.renderer.scheduler()
        .finishDrawnBehind(); // and those its curtain hides, as after a moment of play
    std::uint64_t rasterised = 0;
    double slowestAfter = 0;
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
        if (!cached) {
            // What the first frame left to draw behind its curtain must not stall the frames
            // after it: two thirds of a second of them, paced at 60 Hz, untimed. A level's
            // curtain starts to rise at about the 22nd.
            state.PauseTiming();
            slowestAfter = std::max(slowestAfter, g.pacedFrames(kFramesAfter));
            state.ResumeTiming();
        }
    }
    // Sprites rasterised in a timed frame: none when the cache is warm.
    state.counters["rasterised"] =
        benchmark::Counter(static_cast<double>(rasterised), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(g.game.objectsInOrder().size());
    if (!cached) {
        state.counters["after_ms"] = slowestAfter; // the slowest frame after the first
    }
}

// The scene that names `scene` earliest among the scenes its classes load, and that place;
// empty when no scene leads there.
std::optional<std::pair<std::string, std::size_t>> leadingScene(OffscreenGame& g,
                                                                const std::string& scene) {
    std::optional<std::pair<std::string, std::size_t>> best;
    for (const std::string& candidate : shippedScenes()) {
        if (candidate == scene || !g.load(candidate)) {
            continue;
        }
        const std::vector<std::string> led = engine::scenesLedTo(g.game);
        const auto at = std::find(led.begin(), led.end(), scene);
        const auto place = static_cast<std::size_t>(at - led.begin());
        if (at != led.end() && (!best || place < best->second)) {
            best = std::make_pair(candidate, place);
        }
    }
    return best;
}

void switchAfterLeading(benchmark::State& state, const std::string& scene) {
    OffscreenGame& g = switchGame();
    g.renderer.setDrawingAhead(true);
    const auto leading = leadingScene(g, scene);
    if (!leading) {
        state.SkipWithError("no scene leads to this one");
        return;
    }
    std::uint64_t rasterised = 0;
    std::uint64_t drawnAhead = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.sprites.clear();
        g.load(leading->first);
        const std::uint64_t aheadBefore = g.sprites.drawnAhead();
        g.pacedFrames(60);
        drawnAhead += g.sprites.drawnAhead() - aheadBefore;
        const std::uint64_t before = g.sprites.misses();
        state.ResumeTiming();
        g.game.requestLoad(scene);
        g.frames(1);
        state.PauseTiming();
        rasterised += g.sprites.misses() - before;
        state.ResumeTiming();
    }
    state.counters["rasterised"] =
        benchmark::Counter(static_cast<double>(rasterised), benchmark::Counter::kAvgIterations);
    state.counters["drawn_ahead"] =
        benchmark::Counter(static_cast<double>(drawnAhead), benchmark::Counter::kAvgIterations);
    state.counters["place"] = static_cast<double>(leading->second);
    state.SetLabel("after " + leading->first);
    g.renderer.setDrawingAhead(false);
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
                ->Repetitions(cached ? 9 : 5)
                ->ReportAggregatesOnly();
        }
        const std::string name = "BM_SwitchAfterLeading/" + scene;
        benchmark::RegisterBenchmark(name.c_str(), switchAfterLeading, scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly();
    }
}

} // namespace bench
