// Game logic of a frame in every shipped scene: Engine::runFrame without a renderer, so the
// input step, the scripts' start and per-frame work, animations, particles and keeping the
// audio voices in line with the scene (mixing happens on the device's thread, not here).
// Each scene has played 2 s before the timing starts.
#include "bench/BenchScene.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>

namespace bench {

namespace {

OffscreenGame& logicGame(const std::string& scene, bool& loaded) {
    static std::map<std::string, std::unique_ptr<OffscreenGame>> games;
    static std::map<std::string, bool> loads;
    if (games.empty()) {
        atRelease([] { games.clear(); });
    }
    auto& g = games[scene];
    if (!g) {
        g = std::make_unique<OffscreenGame>(false);
        loads[scene] = g->load(scene);
        g->frames(120);
    }
    loaded = loads[scene];
    return *g;
}

void logicFrame(benchmark::State& state, const std::string& scene) {
    bool loaded = false;
    OffscreenGame& g = logicGame(scene, loaded);
    if (!loaded) {
        state.SkipWithError("the scene cannot be loaded");
        return;
    }
    for (auto _ : state) {
        g.game.runFrame(1.0f / 60);
    }
    std::size_t scripts = 0;
    for (const engine::SceneObject* o : g.game.objectsInOrder()) {
        scripts += o->scripts().size();
    }
    state.counters["objects"] = static_cast<double>(g.game.objectsInOrder().size());
    state.counters["scripts"] = static_cast<double>(scripts);
}

} // namespace

void registerLogicBenchmarks() {
    for (const std::string& scene : shippedScenes()) {
        benchmark::RegisterBenchmark(("BM_LogicFrame/" + scene).c_str(), logicFrame, scene)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.05)
            ->Repetitions(15)
            ->ReportAggregatesOnly();
    }
}

} // namespace bench
