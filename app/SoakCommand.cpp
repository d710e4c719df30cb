#include "app/Commands.h"
#include "app/ContentFolder.h"
#include "app/soak/SoakRunner.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"

#include <charconv>
#include <cstdio>

namespace app {

namespace {

// The distinct failures printed before the summary; the count in it covers them all.
constexpr std::size_t kFailuresShown = 20;

int soakUsage() {
    std::fputs("usage: wardrobe soak [--taps N] [--seed S] [--scene NAME] [--assets DIR] [--log]\n",
               stderr);
    return 2;
}

bool readCount(const std::string& text, std::uint64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

// `wardrobe soak`: plays the game headless from the launch scene for N random taps (seeded)
// and checks its invariants after every frame. Prints each distinct failure where it was
// first seen, then the summary line; exits 0 with no failure, 1 otherwise, 2 for bad
// arguments or settings.
int soak(const engine::ScriptRegistry& registry, const Arguments& args) {
    std::optional<std::string> assetsOption;
    SoakSettings settings;
    bool echoLog = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--taps" && hasValue) {
            if (!readCount(args[++i], settings.taps)) {
                return soakUsage();
            }
        } else if (args[i] == "--seed" && hasValue) {
            if (!readCount(args[++i], settings.seed)) {
                return soakUsage();
            }
        } else if (args[i] == "--scene" && hasValue) {
            settings.launchScene = args[++i];
        } else if (args[i] == "--assets" && hasValue) {
            assetsOption = args[++i];
        } else if (args[i] == "--log") {
            echoLog = true;
        } else {
            return soakUsage();
        }
    }
    const auto content = contentFolder(assetsOption);
    if (!content) {
        return 2;
    }
    const engine::AssetPaths& assets = *content;
    // The services run as in the game, with the game's settings.
    if (!loadContentSettings(assets)) {
        return 2;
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
    return report.failures() == 0 ? 0 : 1;
}

} // namespace app
