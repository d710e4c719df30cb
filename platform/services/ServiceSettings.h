// The settings of the advert and analytics services, read from the game's settings file:
//
//   advert_unit_id                  text, "publisher/unit" (letters, digits, '-', '_', '.')
//   advert_keyword                  text, 1 to 40 printable characters, the request keyword
//   BEACON_API_KEY                  text, 20 upper-case letters and digits
//   gameanalytics_game_key          text, 32 hexadecimal digits
//   gameanalytics_secret_key        text, 40 hexadecimal digits
//   gameanalytics_info_log          true/false, optional: the SDK writes its events to the log
//   offline_advert_fill             true/false: the offline network fills requests
//   offline_advert_latency_frames   whole number 0..600: frames until a load answers
//   offline_advert_no_fill_code     whole number 0..99, optional: the no-fill error's code
//   offline_advert_no_fill_message  text, optional: the no-fill error's message
//
// Keys are secrets: no message and no log line ever shows a value.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Settings;
}

namespace engine::services {

struct ServiceSettings {
    std::string advertUnitId;
    std::string advertKeyword;
    std::string beaconApiKey;
    std::string gameAnalyticsGameKey;
    std::string gameAnalyticsSecretKey;
    bool gameAnalyticsInfoLog = false;
    bool offlineFill = true;
    int offlineLatencyFrames = 30;
    int offlineNoFillCode = 3;
    std::string offlineNoFillMessage = "No ad to show.";

    // The values of a settings object; a missing or unusable value keeps its default here
    // (check() is what reports it).
    static ServiceSettings from(const Settings& settings);

    // The values of the settings the game runs with.
    static ServiceSettings current();

    // Every problem with the service keys, one line each: "settings.json: KEY: what is wrong".
    static std::vector<std::string> check(const Settings& settings);
};

// True for "publisher/unit": two non-empty parts of letters, digits, '-', '_' and '.'.
bool isValidUnitId(const std::string& unitId);

// True for 20 upper-case letters and digits.
bool isValidBeaconKey(const std::string& key);

// True for exactly `digits` hexadecimal digits.
bool isHexKey(const std::string& key, std::size_t digits);

} // namespace engine::services
