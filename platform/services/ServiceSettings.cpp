/*
 * Reads the services' settings into one struct and, separately, reports what is wrong with them.
 * from does not fail: an absent or unfit number or flag leaves the struct's own default, and texts
 * are taken without validation. check runs the same keys through Checker and returns one message
 * for each problem found. The key validators are also what the offline SDKs apply when they start,
 * so a change to them affects both the report and the start.
 */
#include "platform/services/ServiceSettings.h"

#include "platform/core/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace engine::services {

namespace {

constexpr const char* kUnitId = "advert_unit_id";
constexpr const char* kKeyword = "advert_keyword";
constexpr const char* kBeaconKey = "BEACON_API_KEY";
constexpr const char* kGameKey = "gameanalytics_game_key";
constexpr const char* kSecretKey = "gameanalytics_secret_key";
constexpr const char* kInfoLog = "gameanalytics_info_log";
constexpr const char* kFill = "offline_advert_fill";
constexpr const char* kLatency = "offline_advert_latency_frames";
constexpr const char* kNoFillCode = "offline_advert_no_fill_code";
constexpr const char* kNoFillMessage = "offline_advert_no_fill_message";

// from and check share these limits, so a number that is reported as out of range is also one that
// is not used.
constexpr int kMaxLatencyFrames = 600;
constexpr int kMaxErrorCode = 99;
constexpr std::size_t kMaxKeywordLength = 40;

bool isUnitIdChar(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a signed char can
    // hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
}

bool isKeyword(const std::string& text) {
    // Accepts the bytes 0x20 to 0x7e only, so spaces pass but accented letters in UTF-8 do not,
    // whether char is signed or not.
    return !text.empty() && text.size() <= kMaxKeywordLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// A whole number in [low, high], or none.
std::optional<int> wholeNumber(std::optional<double> value, int low, int high) {
    // The floor test refuses 2.5 and also NaN, which equals nothing; infinity fails the range. All
    // this precedes the cast, since converting a double that does not fit an int is undefined.
    if (!value || std::floor(*value) != *value || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// Checks the settings one key at a time, naming the file and the key, never the value.
class Checker {
  public:
    // Holds a reference, so the settings must outlive the checker.
    explicit Checker(const Settings& settings)
        : settings_(settings), file_(settings.file().empty() ? "settings" : settings.file()) {}

    // A required text that must pass `valid`.
    void text(const char* key, bool (*valid)(const std::string&), const char* expected,
              bool required = true) {
        if (auto value = settings_.text(key)) {
            // A null validator accepts any text, as for the no-fill message.
            if (valid && !valid(*value)) {
                fail(key, std::string("expected ") + expected);
            }
        } else {
            absentOrWrongType(key, "a text", required);
        }
    }

    void flag(const char* key, bool required) {
        // Tests whether a flag is there, not its value: a flag set to false passes.
        if (!settings_.flag(key)) {
            absentOrWrongType(key, "true or false", required);
        }
    }

    void number(const char* key, int low, int high, bool required) {
        if (auto value = settings_.number(key)) {
            // It is the optional that is tested, not the number, so 0 passes when it lies in the
            // range.
            if (!wholeNumber(value, low, high)) {
                fail(key, "expected a whole number from " + std::to_string(low) + " to " +
                              std::to_string(high));
            }
        } else {
            absentOrWrongType(key, "a whole number", required);
        }
    }

    std::vector<std::string> problems;

  private:
    bool present(const char* key) const {
        // Asks for each type in turn, which tells a key holding the wrong type from a missing one.
        return settings_.text(key) || settings_.flag(key) || settings_.number(key);
    }
    // An optional key may be absent without a message, but one of the wrong type is reported all
    // the same.
    void absentOrWrongType(const char* key, const std::string& expected, bool required) {
        if (present(key)) {
            fail(key, "expected " + expected);
        } else if (required) {
            fail(key, "missing");
        }
    }
    void fail(const char* key, const std::string& what) {
        problems.push_back(file_ + ": " + key + ": " + what);
    }

    const Settings& settings_;
    std::string file_;
};

// Fixes the digit count, because Checker::text takes a validator with a single argument.
bool isGameKey(const std::string& key) {
    return isHexKey(key, 32);
}

bool isSecretKey(const std::string& key) {
    return isHexKey(key, 40);
}

} // namespace

bool isValidUnitId(const std::string& unitId) {
    const std::size_t slash = unitId.find('/');
    // Both parts must be non-empty: a/b passes, /b and a/ do not. Only the first slash is exempt
    // from the character test below, so a/b/c fails there.
    if (slash == std::string::npos || slash == 0 || slash + 1 == unitId.size()) {
        return false;
    }
    for (std::size_t i = 0; i < unitId.size(); ++i) {
        if (i != slash && !isUnitIdChar(unitId[i])) {
            return false;
        }
    }
    return true;
}

bool isValidBeaconKey(const std::string& key) {
    return key.size() == 20 && std::all_of(key.begin(), key.end(), [](char c) {
               // Written as plain ranges so that the locale cannot admit other letters.
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// Digits in either case are accepted, and the length must match exactly.
bool isHexKey(const std::string& key, std::size_t digits) {
    return key.size() == digits && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

ServiceSettings ServiceSettings::from(const Settings& settings) {
    ServiceSettings s;
    s.advertUnitId = settings.text(kUnitId).value_or("");
    s.advertKeyword = settings.text(kKeyword).value_or("");
    s.beaconApiKey = settings.text(kBeaconKey).value_or("");
    s.gameAnalyticsGameKey = settings.text(kGameKey).value_or("");
    s.gameAnalyticsSecretKey = settings.text(kSecretKey).value_or("");
    // The value the struct already holds serves as the fallback, so the defaults are kept in one
    // place.
    s.gameAnalyticsInfoLog = settings.flag(kInfoLog).value_or(s.gameAnalyticsInfoLog);
    s.offlineFill = settings.flag(kFill).value_or(s.offlineFill);
    // An out-of-range number is not clamped: 601 frames gives the default, not 600.
    s.offlineLatencyFrames = wholeNumber(settings.number(kLatency), 0, kMaxLatencyFrames)
                                 .value_or(s.offlineLatencyFrames);
    s.offlineNoFillCode =
        wholeNumber(settings.number(kNoFillCode), 0, kMaxErrorCode).value_or(s.offlineNoFillCode);
    s.offlineNoFillMessage = settings.text(kNoFillMessage).value_or(s.offlineNoFillMessage);
    return s;
}

ServiceSettings ServiceSettings::current() {
    return from(Settings::current());
}

std::vector<std::string> ServiceSettings::check(const Settings& settings) {
    Checker c(settings);
    c.text(
        kUnitId, isValidUnitId,
        "a publisher part and a unit part separated by a slash (letters, digits, '-', '_', '.')");
    c.text(kKeyword, isKeyword, "a short text of 1 to 40 printable characters");
    c.text(kBeaconKey, isValidBeaconKey, "20 upper-case letters and digits");
    c.text(kGameKey, isGameKey, "32 hexadecimal digits");
    c.text(kSecretKey, isSecretKey, "40 hexadecimal digits");
    c.flag(kInfoLog, false);
    c.flag(kFill, true);
    c.number(kLatency, 0, kMaxLatencyFrames, true);
    c.number(kNoFillCode, 0, kMaxErrorCode, false);
    c.text(kNoFillMessage, nullptr, "", false);
    // The list is a member of a local, which a plain return would copy; the move hands it over
    // instead.
    return std::move(c.problems);
}

} // namespace engine::services
