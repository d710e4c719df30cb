// Settings for service tests: a well-formed set of service keys with overrides, installed for
// the life of a test and put back afterwards (settings are process-wide).
#pragma once

#include "platform/core/Settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace service_tests {

// Every service key with a well-formed value.
inline nlohmann::json goodServiceSettings() {
    return {
        {"website", "https://wardrobe-game.example/"},
        {"advert_unit_id", "test-publisher/test-unit"},
        {"advert_keyword", "fashion"},
        {"BEACON_API_KEY", "TESTKEY0123456789ABC"},
        {"gameanalytics_game_key", "0123456789abcdef0123456789abcdef"},
        {"gameanalytics_secret_key", "fedcba9876543210fedcba9876543210fedcba98"},
        {"offline_advert_fill", true},
        {"offline_advert_latency_frames", 2},
    };
}

// Installs settings from a JSON object for one scope; the previous settings come back after.
class ScopedSettings {
  public:
    explicit ScopedSettings(const nlohmann::json& values = goodServiceSettings())
        : saved_(engine::Settings::current()) {
        std::vector<std::string> problems;
        auto parsed = engine::Settings::parse("settings.json", values.dump(), problems);
        EXPECT_TRUE(parsed.has_value()) << (problems.empty() ? "" : problems.front());
        if (parsed) {
            engine::Settings::install(std::move(*parsed));
        }
    }
    ~ScopedSettings() { engine::Settings::install(saved_); }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

  private:
    engine::Settings saved_;
};

// The good settings with some keys replaced (or added).
inline nlohmann::json settingsWith(const nlohmann::json& overrides) {
    nlohmann::json values = goodServiceSettings();
    for (const auto& [key, value] : overrides.items()) {
        values[key] = value;
    }
    return values;
}

} // namespace service_tests
