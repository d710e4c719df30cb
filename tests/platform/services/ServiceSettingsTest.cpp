// The service keys of the settings file: every malformed or missing key is a problem that
// names the file and the key and never shows the value; loadGameSettings installs a good file
// and refuses a bad one.
#include "platform/services/ServiceSettings.h"

#include "platform/core/Settings.h"
#include "platform/services/GameSettings.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/ScratchFolder.h"
#include "tests/support/platform/ServiceTestSettings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::services::ServiceSettings;
using service_tests::goodServiceSettings;
using service_tests::ScopedSettings;
using service_tests::settingsWith;

// The values are dumped to text and parsed again, so they take the same way in as a file's. The
// name given here is the "settings.json" that expected problems start with. A failed parse marks
// the test as failed but still returns empty Settings, so that callers don't read an empty
// optional.
engine::Settings parsed(const nlohmann::json& values) {
    std::vector<std::string> problems;
    auto s = engine::Settings::parse("settings.json", values.dump(), problems);
    EXPECT_TRUE(s.has_value());
    return s ? *s : engine::Settings{};
}

// The expected values repeat what goodServiceSettings holds, so a change there has to be made here
// too.
TEST(ServiceSettings, GoodSettingsHaveNoProblemsAndReadBack) {
    const engine::Settings s = parsed(goodServiceSettings());
    EXPECT_TRUE(ServiceSettings::check(s).empty());
    const ServiceSettings v = ServiceSettings::from(s);
    EXPECT_EQ(v.advertUnitId, "test-publisher/test-unit");
    EXPECT_EQ(v.advertKeyword, "fashion");
    EXPECT_EQ(v.beaconApiKey, "TESTKEY0123456789ABC");
    EXPECT_TRUE(v.offlineFill);
    EXPECT_EQ(v.offlineLatencyFrames, 2);
    EXPECT_EQ(v.offlineNoFillCode, 3);
}

// Reads the installed assets, not test data, so an edit to the real settings file can fail this
// test. The ASSERT has to come before *s, since a failed load leaves nothing to read.
TEST(ServiceSettings, TheShippedFileIsGood) {
    std::vector<std::string> problems;
    auto s = engine::Settings::load(engine::AssetPaths::installed().settings(), problems);
    ASSERT_TRUE(s.has_value()) << (problems.empty() ? "" : problems.front());
    // Compared with an empty list, not asked for empty(), so that a failure prints the problems
    // themselves.
    EXPECT_EQ(ServiceSettings::check(*s), std::vector<std::string>{});
    EXPECT_TRUE(s->text("website").has_value()) << "the website key stays";
}

// One key changed in an otherwise good set of settings.
struct BadKeyCase {
    const char* key;
    nlohmann::json value; // null: the key is left out
    // Only the part after "settings.json: KEY: "; the test puts that prefix in front.
    std::string problem;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadKeyCase. A failing case then shows as its key and value.
void PrintTo(const BadKeyCase& c, std::ostream* out) {
    *out << c.key << " = " << c.value.dump();
}

class BadServiceKey : public testing::TestWithParam<BadKeyCase> {};

// Starts from good settings and spoils one key, so exactly one problem also proves that the other
// keys raise none of their own.
TEST_P(BadServiceKey, IsOneProblemNamingFileAndKeyButNotTheValue) {
    const BadKeyCase& c = GetParam();
    nlohmann::json values = goodServiceSettings();
    // Null is the mark for leaving the key out, so a key that is present with a JSON null can't be
    // written as a case here.
    if (c.value.is_null()) {
        values.erase(c.key);
    } else {
        values[c.key] = c.value;
    }
    const auto problems = ServiceSettings::check(parsed(values));
    // Must stop the test on a mismatch, because front() of an empty list is undefined.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front(), std::string("settings.json: ") + c.key + ": " + c.problem);
    // An empty text is found at position 0 of any string, so the search would always fail for it.
    // Numbers and booleans are covered by the exact comparison above alone. A new case needs a
    // value that isn't by chance part of its own message.
    if (c.value.is_string() && !c.value.get<std::string>().empty()) {
        EXPECT_EQ(problems.front().find(c.value.get<std::string>()), std::string::npos);
    }
}

// Shared by the five cases with a wrongly shaped unit id; it must match the text from
// ServiceSettings::check letter for letter.
const char* kUnitShape =
    "expected a publisher part and a unit part separated by a slash (letters, digits, '-', "
    "'_', '.')";

// Many cases sit right at a limit: keys of 19 and 21 characters where 20 are wanted, a keyword of
// 41 where 40 is the most, and 601 or -1 for a range of 0 to 600. "TESTKEY-0123456789AB" has the
// right length, so only its '-' can be at fault. A wrong type gets a different message from a
// wrong range: the text "30" is no whole number at all.
INSTANTIATE_TEST_SUITE_P(
    Keys, BadServiceKey,
    testing::Values(
        BadKeyCase{"advert_unit_id", nullptr, "missing"},
        BadKeyCase{"advert_unit_id", "nounitpart", kUnitShape},
        BadKeyCase{"advert_unit_id", "/unit", kUnitShape},
        BadKeyCase{"advert_unit_id", "pub/", kUnitShape},
        BadKeyCase{"advert_unit_id", "pub/unit/extra", kUnitShape},
        BadKeyCase{"advert_unit_id", "pub lisher/unit", kUnitShape},
        BadKeyCase{"advert_unit_id", 12, "expected a text"},
        BadKeyCase{"advert_keyword", "", "expected a short text of 1 to 40 printable characters"},
        BadKeyCase{"advert_keyword", std::string(41, 'k'),
                   "expected a short text of 1 to 40 printable characters"},
        BadKeyCase{"advert_keyword", "dress\nup",
                   "expected a short text of 1 to 40 printable characters"},
        BadKeyCase{"BEACON_API_KEY", nullptr, "missing"},
        BadKeyCase{"BEACON_API_KEY", "TESTKEY0123456789AB",
                   "expected 20 upper-case letters and digits"},
        BadKeyCase{"BEACON_API_KEY", "TESTKEY0123456789ABCD",
                   "expected 20 upper-case letters and digits"},
        BadKeyCase{"BEACON_API_KEY", "testkey0123456789abc",
                   "expected 20 upper-case letters and digits"},
        BadKeyCase{"BEACON_API_KEY", "TESTKEY-0123456789AB",
                   "expected 20 upper-case letters and digits"},
        BadKeyCase{"BEACON_API_KEY", true, "expected a text"},
        BadKeyCase{"gameanalytics_game_key", "0123456789abcdef", "expected 32 hexadecimal digits"},
        BadKeyCase{"gameanalytics_game_key", "0123456789abcdef0123456789abcdeg",
                   "expected 32 hexadecimal digits"},
        BadKeyCase{"gameanalytics_secret_key", nullptr, "missing"},
        BadKeyCase{"gameanalytics_secret_key", "0123456789abcdef0123456789abcdef",
                   "expected 40 hexadecimal digits"},
        BadKeyCase{"gameanalytics_info_log", "yes", "expected true or false"},
        BadKeyCase{"offline_advert_fill", nullptr, "missing"},
        BadKeyCase{"offline_advert_fill", 1, "expected true or false"},
        BadKeyCase{"offline_advert_latency_frames", nullptr, "missing"},
        BadKeyCase{"offline_advert_latency_frames", -1, "expected a whole number from 0 to 600"},
        BadKeyCase{"offline_advert_latency_frames", 2.5, "expected a whole number from 0 to 600"},
        BadKeyCase{"offline_advert_latency_frames", 601, "expected a whole number from 0 to 600"},
        BadKeyCase{"offline_advert_latency_frames", "30", "expected a whole number"},
        BadKeyCase{"offline_advert_no_fill_code", 100, "expected a whole number from 0 to 99"},
        BadKeyCase{"offline_advert_no_fill_message", false, "expected a text"}),
    [](const testing::TestParamInfo<BadKeyCase>& info) {
        const nlohmann::json& value = info.param.value;
        // Keys repeat among the cases and test names must be unique within a suite, so the value
        // is part of the name, as in "advert_unit_id missing" and "advert_unit_id 12".
        return testing_support::caseName(std::string(info.param.key) + " " +
                                         (value.is_null() ? "missing" : value.dump()));
    });

// With only the website given, check has to go on past the first missing key. A newly required key
// raises the count.
TEST(ServiceSettings, EveryProblemOfAFileIsReportedAtOnce) {
    const auto problems =
        ServiceSettings::check(parsed({{"website", "https://wardrobe-game.example/"}}));
    EXPECT_EQ(problems.size(), 7u); // every required key is missing; optional ones are not
}

// Here from() runs on settings that check would refuse. Each bad value gives way to the one in a
// default-made ServiceSettings: -4 is not clamped to 0, and the text "no" is not read as false.
TEST(ServiceSettings, UnusableValuesReadAsTheirDefaults) {
    const ServiceSettings v = ServiceSettings::from(parsed(
        settingsWith({{"offline_advert_latency_frames", -4}, {"offline_advert_fill", "no"}})));
    EXPECT_EQ(v.offlineLatencyFrames, ServiceSettings{}.offlineLatencyFrames);
    EXPECT_EQ(v.offlineFill, ServiceSettings{}.offlineFill);
}

// ---- loadGameSettings -----------------------------------------------------------------------

class LoadGameSettings : public testing::Test {
  protected:
    // Writes to the same root that assets() is built on, so loadGameSettings finds the file there.
    void write(const std::string& text) { folder.write("settings.json", text); }
    engine::AssetPaths assets() const { return engine::AssetPaths::at(folder.root()); }

    testing_support::ScratchFolder folder;
    // Settings::current() is shared by the whole program. Because it starts empty, a missing
    // advert_unit_id afterwards shows that a refused file was not installed.
    ScopedSettings keep{nlohmann::json::object()}; // start empty, put back afterwards
};

// "runway" differs from the "fashion" of the good settings, so reading it back proves that this
// very file was installed.
TEST_F(LoadGameSettings, AGoodFileIsInstalled) {
    write(settingsWith({{"advert_keyword", "runway"}}).dump(2));
    EXPECT_TRUE(engine::loadGameSettings(assets()).empty());
    EXPECT_EQ(engine::Settings::current().text("advert_keyword"), "runway");
    EXPECT_EQ(engine::Settings::current().file(), "settings.json");
}

struct MalformedFileCase {
    const char* name;
    std::string text;
    // The whole first problem, file name included, unlike the problem of a BadKeyCase.
    std::string problem;
};

void PrintTo(const MalformedFileCase& c, std::ostream* out) {
    *out << c.name;
}

// Uses WithParamInterface because LoadGameSettings is already a testing::Test; TestWithParam would
// bring in a second one.
class MalformedSettingsFile : public LoadGameSettings,
                              public testing::WithParamInterface<MalformedFileCase> {};

// Nothing is installed, and the message names the file and where, never a value.
TEST_P(MalformedSettingsFile, IsAClearErrorAndNothingIsInstalled) {
    write(GetParam().text);
    const auto problems = engine::loadGameSettings(assets());
    ASSERT_FALSE(problems.empty());
    // Only the first problem is compared in full, so the order of problems matters: "a bad key"
    // also lacks other keys, and advert_unit_id has to be named first.
    EXPECT_EQ(problems.front(), GetParam().problem);
    EXPECT_FALSE(engine::Settings::current().text("advert_unit_id").has_value());
    // Looks through the later problems as well, since the one about a bad BEACON_API_KEY may come
    // after the first. A new case with a value to keep quiet should have SECRET in it.
    for (const auto& p : problems) {
        EXPECT_EQ(p.find("SECRET"), std::string::npos) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedSettingsFile,
    testing::Values(
        MalformedFileCase{
            "unterminated key text",
            "{\n  \"advert_keyword\": \"x\",\n  \"BEACON_API_KEY\": \"SECRET0123456789ABCD\n}",
            "settings.json: not valid JSON at line 3, column 42"},
        MalformedFileCase{"bare key", "{\"BEACON_API_KEY\": SECRET0123456789ABCD}",
                          "settings.json: not valid JSON at line 1, column 20"},
        MalformedFileCase{"a list", "[1, 2]", "settings.json: expected an object of settings"},
        MalformedFileCase{"a nested value", R"({"BEACON_API_KEY": {"SECRET": 1}})",
                          "settings.json: BEACON_API_KEY: expected a text, a number or true/false"},
        MalformedFileCase{"a bad key", R"({"BEACON_API_KEY": "SECRET"})",
                          "settings.json: advert_unit_id: missing"}),
    testing_support::caseNamedBy(&MalformedFileCase::name));

// Nothing is written, so the folder holds no settings file. The whole list is compared: an
// unreadable file gives this one problem and no "missing" for each key.
TEST_F(LoadGameSettings, AMissingFileIsNamed) {
    const auto problems = engine::loadGameSettings(assets());
    EXPECT_EQ(problems, std::vector<std::string>{"settings.json: cannot be read"});
}

} // namespace
