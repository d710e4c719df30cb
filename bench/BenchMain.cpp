// Runs the benchmarks, then prints the figures they give against their goals: the cold start,
// the scene switch of every scene (sprites cached and uncached), the game logic of a frame, and
// our frame against the plain SDL loop that draws the same textures in the same order (medians
// and their ratio), with the machine's core count.
#include "bench/BenchScene.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryPolicy.h"
#include "platform/services/GameSettings.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

namespace {

constexpr double kFrameRatioLimit = 1.15;
constexpr double kColdStartMs = 150;
constexpr double kCachedSwitchMs = 16;
constexpr double kLogicUs = 20;

// The console report, keeping the median (and its counters) of every benchmark by name.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    struct Median {
        double time = 0; // in the benchmark's time unit
        std::map<std::string, double> counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                Median& m = medians[run.run_name.function_name];
                m.time = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters) {
                    m.counters[name] = counter.value;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const Median* find(const std::string& name) const {
        auto it = medians.find(name);
        return it == medians.end() ? nullptr : &it->second;
    }

    std::map<std::string, Median> medians;
};

const char* verdict(bool met) {
    return met ? "goal met" : "GOAL MISSED";
}

void compare(const MedianReporter& r, const std::string& ours, const std::string& baseline,
             bool checked) {
    // (separate benchmarks, each median on its own)
    const auto* a = r.find(ours);
    const auto* b = r.find(baseline);
    if (!a || !b || b->time <= 0) {
        return;
    }
    const double ratio = a->time / b->time;
    std::printf("  %-26s %8.1f us   %-28s %8.1f us   ratio %.3f%s\n", ours.c_str(), a->time,
                baseline.c_str(), b->time, ratio,
                checked ? (ratio <= kFrameRatioLimit ? "  (within 1.15)" : "  (OVER 1.15)") : "");
}

void coldStart(const MedianReporter& r) {
    if (const auto* m = r.find("BM_ColdStart")) {
        std::printf("Cold start (process start to the first presented frame of \"Title\"):\n"
                    "  median %.1f ms   goal <= %.0f ms: %s\n\n",
                    m->time, kColdStartMs, verdict(m->time <= kColdStartMs));
    }
}

void sceneSwitch(const MedianReporter& r, const std::vector<std::string>& scenes) {
    bool any = false;
    double worst = 0;
    double rasterised = 0;
    for (const std::string& scene : scenes) {
        const auto* cached = r.find("BM_SwitchCached/" + scene);
        const auto* uncached = r.find("BM_SwitchUncached/" + scene);
        if (!cached && !uncached) {
            continue;
        }
        if (!any) {
            std::printf("Scene switch (load request to the first frame of the scene), medians:\n");
            any = true;
        }
        std::printf("  %-10s", scene.c_str());
        if (cached) {
            worst = std::max(worst, cached->time);
            rasterised = std::max(rasterised, cached->counters.at("rasterised"));
            std::printf("  cached %7.2f ms", cached->time);
        }
        if (uncached) {
            std::printf("  uncached %7.2f ms (%3.0f sprites rasterised)", uncached->time,
                        uncached->counters.at("rasterised"));
        }
        std::printf("\n");
    }
    if (any) {
        std::printf("  slowest cached %.2f ms, sprites rasterised on a warm cache %.0f   "
                    "goal <= %.0f ms cached: %s\n\n",
                    worst, rasterised, kCachedSwitchMs, verdict(worst <= kCachedSwitchMs));
    }
}

void logic(const MedianReporter& r, const std::vector<std::string>& scenes) {
    std::string busiest;
    double worst = -1;
    for (const std::string& scene : scenes) {
        const auto* m = r.find("BM_LogicFrame/" + scene);
        if (!m) {
            continue;
        }
        if (worst < 0) {
            std::printf("Game logic of a frame (Engine::runFrame, no renderer), medians:\n");
        }
        std::printf("  %-10s %7.2f us   %4.0f objects, %3.0f scripts\n", scene.c_str(), m->time,
                    m->counters.at("objects"), m->counters.at("scripts"));
        if (m->time > worst) {
            worst = m->time;
            busiest = scene;
        }
    }
    if (worst >= 0) {
        std::printf("  slowest: %s %.2f us   goal <= %.0f us: %s\n\n", busiest.c_str(), worst,
                    kLogicUs, verdict(worst <= kLogicUs));
    }
}

void pair(const MedianReporter::Median& m, const std::string& name, bool checked) {
    const double ratio = m.counters.at("ratio");
    std::printf("  %-16s ours %8.1f us   plain SDL %8.1f us   ratio %.3f   %4.0f quads%s\n",
                name.c_str(), m.counters.at("ours_us"), m.counters.at("plain_us"), ratio,
                m.counters.at("quads"),
                checked ? (ratio <= kFrameRatioLimit ? "   goal <= 1.15: goal met"
                                                     : "   goal <= 1.15: GOAL MISSED")
                        : "");
}

void rendering(const MedianReporter& r, const std::vector<std::string>& scenes) {
    std::string busiest;
    double most = -1;
    for (const std::string& scene : scenes) {
        const auto* m = r.find("BM_FramePair/" + scene);
        if (m && m->counters.at("plain_us") > most) {
            most = m->counters.at("plain_us");
            busiest = scene;
        }
    }
    if (most >= 0) {
        std::printf("Rendering, software renderer at 720 x 1280: our frame and a plain SDL loop "
                    "drawing the same textures in the same order, by turns (medians):\n");
        for (const std::string& scene : scenes) {
            if (const auto* m = r.find("BM_FramePair/" + scene)) {
                pair(*m, scene, scene == busiest);
            }
        }
        std::printf("  the busiest scene to draw is %s\n", busiest.c_str());
    }
    if (const auto* m = r.find("BM_FramePairBusy")) {
        std::printf("The made-up scene of 300 sprites and two particle effects:\n");
        pair(*m, "Busy300", true);
        compare(r, "BM_SceneFrameDraw", "BM_PlainSdlDraw", false);
        compare(r, "BM_SceneFrameFull", "BM_PlainSdlDraw", false);
        compare(r, "BM_ScenePrepare", "BM_PlainSdlDraw", false);
    }
    if (const auto* m = r.find("BM_RasteriseDemoSprites")) {
        std::printf("  %-26s %8.1f us   every sprite of the demo scene at 720 x 1280\n",
                    "BM_RasteriseDemoSprites", m->time);
    }
}

} // namespace

int main(int argc, char** argv) {
    engine::memory::returnLargeBlocksWhenFreed(); // as the game does
    engine::log::setEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The scenes' scripts run with the game's settings, as in `wardrobe play`.
    for (const auto& problem : engine::loadGameSettings(engine::AssetPaths::installed())) {
        std::fprintf(stderr, "wardrobe_bench: %s\n", problem.c_str());
    }
    bench::registerSceneFrameBenchmarks();
    bench::registerSceneSwitchBenchmarks();
    bench::registerLogicBenchmarks();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::vector<std::string> scenes = bench::shippedScenes();
    std::printf("\nFigures on %u cores:\n\n", std::thread::hardware_concurrency());
    coldStart(reporter);
    sceneSwitch(reporter, scenes);
    logic(reporter, scenes);
    rendering(reporter, scenes);
    bench::releaseGames();
    benchmark::Shutdown();
    return 0;
}
