#include "app/Commands.h"
#include "app/ContentFolder.h"
#include "app/soak/SoakRunner.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"

#include <cstdint>
#include <cstdio>

namespace app {

namespace {

// The distinct failures printed before the summary; the count in it covers them all.
constexpr std::size_t kFailuresShown = 20;

// Reads a --taps or --seed value into `value` when it is given; false when it is not a
// whole number.
bool readCount(const CommandLine& line, std::string_view option, std::uint64_t& value) {
    const auto given = line.value(option);
    return !given || parseWhole(std::string_view(*given), std::uint64_t{0}, UINT64_MAX, value);
}

} // namespace

// `wardrobe soak`: plays the game headless from the launch scene for N random taps (seeded)
// and checks its invariants after every frame. Prints each distinct failure where it was
// first seen, then the summary line; exits 0 with no failure, 1 with one or with content that
// cannot be played (no content folder, settings with problems), 2 for a wrong command line.
int soak(const engine::ScriptRegistry& registry, const CommandLine& line) {
    SoakSettings settings;
    if (!readCount(line, "--taps", settings.taps)) {
        return line.wrong("--taps takes a whole number");
    }
    if (!readCount(line, "--seed", settings.seed)) {
        return line.wrong("--seed takes a whole number");
    }
    settings.launchScene = line.value("--scene").value_or(settings.launchScene);
    const bool echoLog = line.has("--log");
    const auto content = contentFolder(line.value("--assets"));
    if (!content) {
        return kExitFailed;
    }
    const engine::AssetPaths& assets = *content;
    // The services run as in the game, with the game's settings.
    if (!loadContentSettings(assets)) {
        return kExitFailed;
    }
    engine::log::setEcho(echoLog);
    const SoakReport report = runSoak(registry, assets, settings);
    const auto& failures = report.distinctFailures();
    for (std::size_t i = 0; i < failures.size() && i < kFailuresShown; ++i) {
        std::printf("soak: failed at %s\n", engine::printable(failures[i].text()).c_str());
    }
    if (failures.size() > kFailuresShown) {
        std::printf("soak: and %zu more distinct failures\n", failures.size() - kFailuresShown);
    }
    std::printf("soak: done buttons shown in %d of %d level visits; %d adverts closed\n",
                report.doneShownVisits(), report.gatedVisits(), report.advertsClosed());
    std::printf("%s\n", report.summary(settings.taps, settings.seed).c_str());
    return report.failures() == 0 ? kExitSuccess : kExitFailed;
}

} // namespace app
