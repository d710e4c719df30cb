// Runs the benchmarks, then prints the figures they give against their goals: the cold start,
// the scene switch of every scene (sprites cached and uncached), the first visits of a
// play-through, the game logic of a frame, and
// the frame of a made-up busy scene, with the machine's core count.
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

constexpr double kColdStartMs = 60;    // to the first presented frame
constexpr double kFirstVisitMs = 33.4; // two frames at 60 Hz
constexpr double kCachedSwitchMs = 16;
constexpr double kFrameMs = 16.7; // one frame at 60 Hz
constexpr double kLogicUs = 20;

// The console report, keeping the median (and its counters) of every benchmark by name.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    struct Median {
        double time = 0; // in the benchmark's time unit
        std::map<std::string, double> counters;
    };

    // The library calls this with each batch of finished runs. Only the median is stored, and the
    // library makes aggregates only for repeated benchmarks, so one that runs a single time leaves
    // no entry here.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // The key leaves out suffixes such as the repeat count, so find can ask for plain
                // "BM_ColdStart". Arguments are left out too: two variants of one benchmark would
                // share an entry, and the later one would win.
                Median& m = medians[run.run_name.function_name];
                // The time comes in the unit the benchmark was registered with. The functions
                // below print it as ms or us and compare it with a goal without converting, so the
                // units have to agree.
                m.time = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters) {
                    m.counters[name] = counter.value;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Null means that no median was stored under that name, as after a filtered run; the callers
    // then leave its figures out.
    const Median* find(const std::string& name) const {
        auto it = medians.find(name);
        return it == medians.end() ? nullptr : &it->second;
    }

    std::map<std::string, Median> medians;
};

const char* verdict(bool met) {
    return met ? "goal met" : "GOAL MISSED";
}

void coldStart(const MedianReporter& r) {
    if (const auto* m = r.find("BM_ColdStart")) {
        std::printf("Cold start (process start to the first presented frame of \"Title\"):\n"
                    "  median %.1f ms   goal <= %.0f ms: %s\n\n",
                    m->time, kColdStartMs, verdict(m->time <= kColdStartMs));
    }
}

// Prints a row for each scene that has at least one of the three medians and keeps the slowest of
// each kind. The goals are judged on those maxima, so one slow scene is enough to miss a goal.
void sceneSwitch(const MedianReporter& r, const std::vector<std::string>& scenes) {
    bool any = false;
    double worst = 0;
    double worstFirst = 0;
    double rasterised = 0;
    double worstAhead = 0;
    double worstAfter = 0;
    for (const std::string& scene : scenes) {
        const auto* cached = r.find("BM_SwitchCached/" + scene);
        const auto* uncached = r.find("BM_SwitchUncached/" + scene);
        const auto* ahead = r.find("BM_SwitchAfterLeading/" + scene);
        if (!cached && !uncached && !ahead) {
            continue;
        }
        // The heading waits for the first row, so a run without these benchmarks prints nothing
        // here.
        if (!any) {
            std::printf("Scene switch (load request to the first frame of the scene), medians:\n");
            any = true;
        }
        std::printf("  %-10s", scene.c_str());
        if (cached) {
            worst = std::max(worst, cached->time);
            // at() throws if the counter is missing, so the switch benchmarks have to set
            // "rasterised", and the uncached ones "after_ms" as well.
            rasterised = std::max(rasterised, cached->counters.at("rasterised"));
            std::printf("  cached %7.2f ms", cached->time);
        }
        if (uncached) {
            worstFirst = std::max(worstFirst, uncached->time);
            worstAfter = std::max(worstAfter, uncached->counters.at("after_ms"));
            std::printf("  uncached %7.2f ms (%3.0f sprites rasterised, next frames at most "
                        "%5.2f ms)",
                        uncached->time, uncached->counters.at("rasterised"),
                        uncached->counters.at("after_ms"));
        }
        if (ahead) {
            worstAhead = std::max(worstAhead, ahead->time);
            std::printf("  after 1 s of the leading scene %7.2f ms (%3.0f rasterised)", ahead->time,
                        ahead->counters.at("rasterised"));
        }
        std::printf("\n");
    }
    if (any) {
        std::printf("  slowest cached %.2f ms, sprites rasterised on a warm cache %.0f   "
                    "goal <= %.0f ms cached: %s\n\n",
                    worst, rasterised, kCachedSwitchMs, verdict(worst <= kCachedSwitchMs));
        // Zero means that no uncached median was found; its two lines are then left out rather
        // than shown as goals met.
        if (worstFirst > 0) {
            std::printf("  slowest first visit (uncached) %.2f ms   goal <= %.1f ms: %s\n\n",
                        worstFirst, kFirstVisitMs, verdict(worstFirst <= kFirstVisitMs));
            std::printf("  slowest of the 40 frames after it (paced at 60 Hz) %.2f ms   "
                        "goal <= %.1f ms: %s\n\n",
                        worstAfter, kFrameMs, verdict(worstAfter <= kFrameMs));
        }
        if (worstAhead > 0) {
            std::printf("  slowest first visit after 1 s of the scene leading there (drawing "
                        "ahead) %.2f ms   goal <= %.1f ms: %s\n\n",
                        worstAhead, kFirstVisitMs, verdict(worstAhead <= kFirstVisitMs));
        }
    }
}

// The first visit of each scene in the player's order, and the slowest of them.
void playThrough(const MedianReporter& r) {
    // One benchmark covers the whole play-through: its time is printed as the slowest first visit,
    // and its counters hold a figure per scene, keyed by scene name, plus "after_ms".
    const auto* m = r.find("BM_PlayThroughFirstVisits");
    if (!m) {
        return;
    }
    std::printf("First visits in a play-through (each scene shown 1 s, drawing ahead), medians:\n");
    // The counters sit in a std::map, so the rows come sorted by name, not in visiting order.
    for (const auto& [scene, ms] : m->counters) {
        // Any other counter is printed as a scene, so a new one that is not a scene has to be
        // excluded here too.
        if (scene != "after_ms") {
            std::printf("  %-10s %7.2f ms\n", scene.c_str(), ms);
        }
    }
    std::printf("  slowest first visit %.2f ms   goal <= %.1f ms: %s\n", m->time, kFirstVisitMs,
                verdict(m->time <= kFirstVisitMs));
    const double after = m->counters.at("after_ms");
    std::printf("  slowest other frame %.2f ms   goal <= %.1f ms: %s\n\n", after, kFrameMs,
                verdict(after <= kFrameMs));
}

void logic(const MedianReporter& r, const std::vector<std::string>& scenes) {
    std::string busiest;
    // -1 means that no scene has been measured yet: even a median of 0 beats it, so the first
    // scene found prints the heading and becomes the busiest so far.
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

// The made-up busy scene, in absolute figures (every shipped scene's frame time against its
// budget and a floor is wardrobe_frames' figure).
void rendering(const MedianReporter& r) {
    bool any = false;
    for (const char* name : {"BM_SceneFrameFull", "BM_SceneFrameDraw", "BM_ScenePrepare"}) {
        if (const auto* m = r.find(name)) {
            if (!any) {
                std::printf("The made-up scene of 300 sprites and two particle effects, software "
                            "renderer, medians:\n");
                any = true;
            }
            std::printf("  %-20s %8.1f us\n", name, m->time);
        }
    }
    if (const auto* m = r.find("BM_RasteriseDemoSprites")) {
        std::printf("  %-20s %8.1f us   every sprite of the demo scene at 720 x 1280\n",
                    "BM_RasteriseDemoSprites", m->time);
    }
}

} // namespace

// Registers the benchmarks, runs them through one reporter, and only then prints the figures,
// because the medians they read are complete once RunSpecifiedBenchmarks has returned.
int main(int argc, char** argv) {
    engine::memory::returnLargeBlocksWhenFreed(); // as the game does
    engine::log::setEcho(false);
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken its own flags out of argc and argv, so anything left over is
    // unknown: a mistyped flag ends the program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The scenes' scripts run with the game's settings, as in `wardrobe play`.
    for (const auto& problem : engine::loadGameSettings(engine::AssetPaths::installed())) {
        // Problems with the settings are printed to stderr but do not stop the run.
        std::fprintf(stderr, "wardrobe_bench: %s\n", problem.c_str());
    }
    bench::registerSceneSwitchBenchmarks();
    bench::registerPlayThroughBenchmark();
    bench::registerLogicBenchmarks();
    bench::registerSliceStepBenchmarks();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::vector<std::string> scenes = bench::shippedScenes();
    std::printf("\nFigures on %u cores:\n\n", std::thread::hardware_concurrency());
    coldStart(reporter);
    sceneSwitch(reporter, scenes);
    playThrough(reporter);
    logic(reporter, scenes);
    rendering(reporter);
    bench::releaseGames();
    benchmark::Shutdown();
    return 0;
}
