// Fuzzes the settings file reader: any bytes as settings.json. It gives settings exactly when
// it reports no problem, and then every value of the file reads back under its key; the
// service settings are then read and checked from them, as the game does at start.
#include "fuzz/Invariant.h"
#include "platform/core/Settings.h"
#include "platform/services/ServiceSettings.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    auto settings = engine::Settings::parse("settings.json", text, problems);
    fuzzing::invariant(problems.empty() == settings.has_value(),
                       "settings come back exactly when there is no problem");
    for (const auto& p : problems) {
        fuzzing::show(p);
        fuzzing::invariant(p.rfind("settings.json: ", 0) == 0, "a problem names the file");
    }
    if (!settings) {
        return 0;
    }
    // A clean file is a flat object, so reading it again here is cheap.
    const nlohmann::json document = nlohmann::json::parse(text);
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            fuzzing::invariant(settings->text(key) == value.get<std::string>(),
                               "a text reads back");
        } else if (value.is_boolean()) {
            fuzzing::invariant(settings->flag(key) == value.get<bool>(), "a flag reads back");
        } else {
            fuzzing::invariant(settings->number(key) == value.get<double>(), "a number reads back");
        }
    }
    const auto services = engine::services::ServiceSettings::from(*settings);
    for (const auto& p : engine::services::ServiceSettings::check(*settings)) {
        fuzzing::show(p);
        fuzzing::invariant(p.rfind("settings.json: ", 0) == 0, "a service problem names the file");
    }
    fuzzing::invariant(services.offlineLatencyFrames >= 0 && services.offlineLatencyFrames <= 600,
                       "the offline latency stays in its range");
    return 0;
}
