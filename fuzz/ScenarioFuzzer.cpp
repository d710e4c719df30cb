// Fuzzes the scenario parser of `wardrobe run`: any bytes as a scenario file. It must give
// steps beginning with a launch, or the first line that is not a step with a reason; every
// step it gives reads back the same from its own written line, keeps its numbers in their
// ranges, and can be checked against the game's registry.
#include "app/scenario/ScenarioParser.h"
#include "app/scenario/ScenarioRunner.h"
#include "fuzz/FuzzAssets.h"
#include "fuzz/Invariant.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The step with its place in the file left out, for comparing a line read alone.
app::Step placeless(app::Step step) {
    step.line = 0;
    step.written.clear();
    return step;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const app::ScenarioRunner checker(fuzzing::gameRegistry(),
                                             fuzzing::FuzzAssets::instance().paths());
    const app::ParsedScenario parsed =
        app::parseScenario(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed.error) {
        fuzzing::show(std::to_string(parsed.error->line) + ": " + parsed.error->message);
        fuzzing::invariant(parsed.error->line >= 1 && !parsed.error->message.empty(),
                           "a line that is not a step is named, with a reason");
        return 0;
    }
    fuzzing::invariant(!parsed.steps.empty() && parsed.steps.front().kind == app::StepKind::Launch,
                       "a scenario begins with a launch");
    int previousLine = -1;
    for (const app::Step& step : parsed.steps) {
        fuzzing::invariant(step.line > previousLine, "steps come in line order");
        previousLine = step.line;
        fuzzing::invariant(step.frames >= 0 && step.frames <= app::kMostFrames,
                           "a frame count stays in its range");
        fuzzing::invariant(std::isfinite(step.x) && std::isfinite(step.y) &&
                               std::fabs(step.x) <= 1.0e6f && std::fabs(step.y) <= 1.0e6f,
                           "a point stays in design space");
        fuzzing::invariant(step.member.instance >= 1, "instances count from 1");
        if (step.line > 0) {
            const app::ParsedScenario again = app::parseScenario(step.written);
            fuzzing::invariant(!again.error && placeless(again.steps.back()) == placeless(step),
                               "a step reads the same from its own line");
        }
        if (auto problem = checker.check(step)) {
            fuzzing::show(step.written + ": " + *problem);
        }
    }
    return 0;
}
