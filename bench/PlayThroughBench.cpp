// First visits in the order a player meets them: the game's scenes in the path of one play-through
// (Title, the how-to-play page, the map, then each level and back to the map, level 8 going on to
// level 9), from an empty sprite cache, each scene shown for one second (60 frames paced at
// 60 Hz, drawing ahead as the game does) before the next is asked for. Every switch to a scene
// not shown before in the run is timed, from the load request to its first frame; the figure is
// the slowest of them, and each scene's time is a counter; "after_ms" is the slowest of all the
// other frames of the walk. A second in a scene is short for a
// player (a level takes a minute), so this is the least time drawing ahead gets. The scripts
// move through the path by load requests, not taps, so the map shows the locks of a fresh game
// throughout.
#include "bench/BenchScene.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bench {

namespace {

// Scenes in the order of one play-through.
std::vector<std::string> playThroughPath() {
    std::vector<std::string> path{"Title", "Main2", "Menu"};
    for (int level = 1; level <= 8; ++level) {
        path.push_back("Level" + std::to_string(level));
        path.push_back(level == 8 ? "Level9" : "Menu");
    }
    return path;
}

void playThrough(benchmark::State& state) {
    auto g = std::make_unique<OffscreenGame>();
    g->renderer.setDrawingAhead(true);
    std::map<std::string, double> firstVisitMs;
    double slowestAfter = 0; // the slowest frame that is not a scene's first
    for (auto _ : state) {
        g->sprites.clear();
        std::set<std::string> shown;
        double slowest = 0;
        for (const std::string& scene : playThroughPath()) {
            const auto start = std::chrono::steady_clock::now();
            g->game.requestLoad(scene);
            g->frames(1);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            if (shown.insert(scene).second) {
                firstVisitMs[scene] = took.count();
                slowest = std::max(slowest, took.count());
            }
            slowestAfter = std::max(slowestAfter, g->pacedFrames(59)); // the rest of its second
        }
        state.SetIterationTime(slowest / 1000);
    }
    for (const auto& [scene, ms] : firstVisitMs) {
        state.counters[scene] = ms; // the last run's
    }
    state.counters["after_ms"] = slowestAfter;
}

} // namespace

void registerPlayThroughBenchmark() {
    benchmark::RegisterBenchmark("BM_PlayThroughFirstVisits", playThrough)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly();
}

} // namespace bench
