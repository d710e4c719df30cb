// Runs the benchmarks, then prints how our frame compares with the plain SDL loop that draws
// the same textures in the same order: both medians and their ratio (the frame must stay
// within kLimit of the baseline).
#include "bench/BenchScene.h"
#include "game/GameScripts.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace bench {

const engine::ScriptRegistry& gameRegistry() {
    static const engine::ScriptRegistry registry = [] {
        engine::ScriptRegistry r;
        game::registerGameScripts(r);
        return r;
    }();
    return registry;
}

} // namespace bench

namespace {

constexpr double kLimit = 1.15;

// The console report, keeping the median of every benchmark by name.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians; // in each benchmark's time unit
};

void compare(const MedianReporter& r, const char* ours, const char* baseline, bool checked) {
    auto a = r.medians.find(ours);
    auto b = r.medians.find(baseline);
    if (a == r.medians.end() || b == r.medians.end() || b->second <= 0) {
        return;
    }
    const double ratio = a->second / b->second;
    std::printf("%-20s median %9.1f us   %-16s median %9.1f us   ratio %.4f%s\n", ours, a->second,
                baseline, b->second, ratio,
                checked ? (ratio <= kLimit ? "  (within 1.15)" : "  (OVER 1.15)") : "");
}

} // namespace

int main(int argc, char** argv) {
    engine::log::setEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    compare(reporter, "BM_SceneFrameDraw", "BM_PlainSdlDraw", true);
    compare(reporter, "BM_SceneFrameFull", "BM_PlainSdlDraw", false);
    compare(reporter, "BM_ScenePrepare", "BM_PlainSdlDraw", false);
    if (auto it = reporter.medians.find("BM_RasteriseDemoSprites"); it != reporter.medians.end()) {
        std::printf("%-28s median %9.1f us   every sprite of the demo scene at 720 x 1280\n",
                    "BM_RasteriseDemoSprites", it->second);
    }
    benchmark::Shutdown();
    return 0;
}
