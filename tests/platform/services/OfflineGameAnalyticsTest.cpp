// The offline analytics SDKs: events are kept in memory and written to the log one line each
// only while the SDK's logging is on; a malformed key keeps the SDK off; keys never reach the
// log.
#include "platform/services/OfflineGameAnalytics.h"

#include "platform/core/Log.h"
#include "platform/services/OfflineBeacon.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/LogLines.h"
#include "tests/support/platform/ServiceTestSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::services;
using service_tests::ScopedSettings;
using service_tests::settingsWith;
using testing_support::logTexts;

// Each test makes its own SDK object, so the log is the only state shared between tests. It is
// emptied first because the tests compare its whole content; switching the echo off does not stop
// lines from being kept for logTexts().
class OfflineAnalyticsTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::log::clear();
        engine::log::setEcho(false);
    }
};

// ---- game analytics -------------------------------------------------------------------------

TEST_F(OfflineAnalyticsTest, GameAnalyticsKeepsEventsQuietlyByDefault) {
    // Settings must be in place before initialize(), which is where the keys are checked.
    ScopedSettings settings;
    OfflineGameAnalytics sdk;
    sdk.initialize();
    sdk.addProgressionEvent(ProgressionStatus::Complete, "level 1 complet");
    sdk.addProgressionEvent(ProgressionStatus::Start, "level 2");
    ASSERT_EQ(sdk.events().size(), 2u);
    EXPECT_EQ(sdk.events()[0].status, ProgressionStatus::Complete);
    // The event text is kept exactly as passed in, spelling included, so the comparison is letter
    // for letter.
    EXPECT_EQ(sdk.events()[0].progression, "level 1 complet");
    // By default not even the initialisation leaves a line.
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(OfflineAnalyticsTest, GameAnalyticsInfoLogWritesOneLinePerEvent) {
    ScopedSettings settings(settingsWith({{"gameanalytics_info_log", true}}));
    OfflineGameAnalytics sdk;
    sdk.initialize();
    sdk.addProgressionEvent(ProgressionStatus::Complete, "level 1 complet");
    // Initialising writes a line of its own, and an event line joins the status and the text with
    // a colon.
    EXPECT_EQ(logTexts(), (std::vector<std::string>{
                              "GameAnalytics: initialised",
                              "GameAnalytics: progression event Complete:level 1 complet"}));
}

// The parameter is the name of the setting that gets the malformed value, so each key is tested
// alone while the other keeps its default.
class GameAnalyticsBadKey : public OfflineAnalyticsTest,
                            public testing::WithParamInterface<const char*> {};

TEST_P(GameAnalyticsBadKey, KeepsTheSdkOffAndDropsEvents) {
    // Logging is switched on so that messages about the bad key are written and can be searched
    // for its text.
    ScopedSettings settings(settingsWith({{GetParam(), "0123"}, {"gameanalytics_info_log", true}}));
    OfflineGameAnalytics sdk;
    sdk.initialize();
    sdk.addProgressionEvent(ProgressionStatus::Complete, "level 1 complet");
    EXPECT_FALSE(sdk.isInitialized());
    EXPECT_TRUE(sdk.events().empty());
    // Events added while the SDK is off are not stored, only counted.
    EXPECT_EQ(sdk.dropped(), 1);
    for (const auto& line : logTexts()) {
        EXPECT_EQ(line.find("0123"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, GameAnalyticsBadKey,
                         testing::Values("gameanalytics_game_key", "gameanalytics_secret_key"),
                         testing_support::CaseNamedByText());

// ---- Beacon ---------------------------------------------------------------------------------

constexpr const char* kKey = "TESTKEY0123456789ABC";

// Options with logging on, so that tests can read the lines; Debug is fine enough for event lines
// to appear.
BeaconOptions loggingOptions(BeaconLogLevel level = BeaconLogLevel::Debug) {
    BeaconOptions o;
    o.logEnabled = true;
    o.logLevel = level;
    return o;
}

TEST_F(OfflineAnalyticsTest, BeaconBuilderPassesItsOptions) {
    OfflineBeacon sdk;
    // build() starts the SDK with the key, so the options have to be given before it.
    BeaconBuilder(sdk)
        .withCrashReporting(true)
        .withLogEnabled(false)
        .withLogLevel(BeaconLogLevel::Error)
        .withMessaging(true, nullptr)
        .build(kKey);
    EXPECT_TRUE(sdk.isStarted());
    EXPECT_TRUE(sdk.options().crashReporting);
    EXPECT_TRUE(sdk.options().messaging);
    EXPECT_EQ(sdk.options().messageListener, nullptr);
    EXPECT_FALSE(sdk.logEnabled());
    EXPECT_EQ(sdk.logLevel(), BeaconLogLevel::Error);
}

TEST_F(OfflineAnalyticsTest, BeaconEventsAreKeptAndLoggedOneLineEach) {
    OfflineBeacon sdk;
    sdk.start(loggingOptions(), kKey);
    // Drops the lines written by start(), so the list below holds event lines only.
    engine::log::clear();
    EXPECT_EQ(sdk.logEvent("Opened", {}, false), RecordStatus::Recorded);
    // The last argument makes this a timed event. It is recorded when it begins and stays open
    // until endTimedEvent() names it.
    EXPECT_EQ(sdk.logEvent("Timed", {{"Author", "me"}, {"Status", "x"}}, true),
              RecordStatus::Recorded);
    sdk.endTimedEvent("Timed");
    BeaconParams p;
    // The log line keeps the order of these calls, with custom parameters in the same list. Texts
    // are quoted; numbers and booleans are not.
    p.putNumber(BeaconParam::TotalAmount, 34.99)
        .putBoolean(BeaconParam::Success, true)
        .putText(BeaconParam::ItemName, "book 1")
        .putCustomText("note", "n");
    EXPECT_EQ(sdk.logStandardEvent(BeaconStandardEvent::Purchased, p), RecordStatus::Recorded);
    EXPECT_EQ(
        logTexts(),
        (std::vector<std::string>{
            R"(Beacon: event "Opened" -> Recorded)",
            R"(Beacon: timed event "Timed" {Author: "me", Status: "x"} -> Recorded)",
            R"(Beacon: timed event "Timed" ended)",
            R"(Beacon: standard event purchased {total_amount: 34.99, success: true, item_name: "book 1", note: "n"} -> Recorded)"}));
    // Opened, Timed and the purchase: ending a timed event moves its name to the ended list but
    // adds no event.
    ASSERT_EQ(sdk.events().size(), 3u);
    EXPECT_TRUE(sdk.openTimedEvents().empty());
    EXPECT_EQ(sdk.endedTimedEvents(), std::vector<std::string>{"Timed"});
}

// A logging switch, a level, and whether an event line must then appear.
struct LevelCase {
    bool enabled;
    BeaconLogLevel level;
    bool logs;
};

class BeaconLogging : public OfflineAnalyticsTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(BeaconLogging, WritesOnlyWhileOnAtInfoOrFiner) {
    OfflineBeacon sdk;
    sdk.start(loggingOptions(), kKey);
    // Both values are changed after start(), so the switch and the level must take effect on a
    // running SDK.
    sdk.setLogEnabled(GetParam().enabled);
    sdk.setLogLevel(GetParam().level);
    engine::log::clear();
    sdk.logEvent("Opened", {}, false);
    // Event lines count as Info: a level of Info, Debug or Verbose lets them through and Warn
    // holds them back. With the switch off, even Verbose writes nothing.
    EXPECT_EQ(logTexts().size(), GetParam().logs ? 1u : 0u);
    EXPECT_EQ(sdk.events().size(), 1u) << "kept either way";
}

std::string levelCaseName(const testing::TestParamInfo<LevelCase>& info) {
    // Indexed by the enum's number, so the order here must match BeaconLogLevel, and a level added
    // to the enum needs an entry too. {true, Warn} becomes "LogOn_Warn". GoogleTest wants names of
    // letters, digits and underscores.
    const char* const levels[] = {"Verbose", "Debug", "Info", "Warn", "Error"};
    return std::string(info.param.enabled ? "LogOn_" : "LogOff_") +
           levels[static_cast<int>(info.param.level)];
}

INSTANTIATE_TEST_SUITE_P(Levels, BeaconLogging,
                         testing::Values(LevelCase{true, BeaconLogLevel::Verbose, true},
                                         LevelCase{true, BeaconLogLevel::Debug, true},
                                         LevelCase{true, BeaconLogLevel::Info, true},
                                         LevelCase{true, BeaconLogLevel::Warn, false},
                                         LevelCase{false, BeaconLogLevel::Verbose, false}),
                         levelCaseName);

TEST_F(OfflineAnalyticsTest, BeaconRefusesEventsItCannotRecord) {
    OfflineBeacon sdk;
    // Without a start, even a well-formed event is refused.
    EXPECT_EQ(sdk.logEvent("Early", {}, false), RecordStatus::NotStarted);
    sdk.start(loggingOptions(), kKey);
    EXPECT_EQ(sdk.logEvent("", {}, false), RecordStatus::InvalidName);
    TextParams many;
    // The <= is deliberate: counting from 0 up to and including the limit makes one parameter too
    // many.
    for (int i = 0; i <= static_cast<int>(OfflineBeacon::kMaxParameters); ++i) {
        // Not `"k" + std::to_string(i)`: GCC 12 warns falsely (-Wrestrict) on it when optimising.
        std::string key = "k";
        key += std::to_string(i);
        many.emplace_back(key, "v");
    }
    EXPECT_EQ(sdk.logEvent("Many", many, true), RecordStatus::TooManyParameters);
    EXPECT_TRUE(sdk.events().empty());
    EXPECT_TRUE(sdk.openTimedEvents().empty()) << "a refused timed event does not run";
    // Ending an event that is not open must leave no trace in the ended list.
    sdk.endTimedEvent("Many");
    EXPECT_TRUE(sdk.endedTimedEvents().empty());
}

class BeaconBadKey : public OfflineAnalyticsTest,
                     public testing::WithParamInterface<const char*> {};

TEST_P(BeaconBadKey, KeepsTheSdkOffAndNeverLogsTheKey) {
    OfflineBeacon sdk;
    // The most talkative level, so that any line that might carry the key is written and gets
    // checked.
    sdk.start(loggingOptions(BeaconLogLevel::Verbose), GetParam());
    EXPECT_FALSE(sdk.isStarted());
    EXPECT_EQ(sdk.logEvent("Opened", {}, false), RecordStatus::NotStarted);
    // A refused key must leave at least one message; without one the loop below would check
    // nothing.
    ASSERT_FALSE(logTexts().empty());
    for (const auto& line : logTexts()) {
        // An empty text is found in every string, so the search would fail on any line; that case
        // is skipped.
        if (*GetParam()) {
            EXPECT_EQ(line.find(GetParam()), std::string::npos) << line;
        }
    }
}

// Each differs from the valid 20-character kKey in one way: empty, one character short, lower
// case, or with a trailing space. The last shows that the key is not trimmed.
INSTANTIATE_TEST_SUITE_P(Keys, BeaconBadKey,
                         testing::Values("", "TESTKEY0123456789AB", "testkey0123456789abc",
                                         "TESTKEY0123456789ABC "),
                         testing_support::CaseNamedByText());

TEST_F(OfflineAnalyticsTest, BeaconStartedAgainStaysStartedAndCountsStarts) {
    OfflineBeacon sdk;
    sdk.start(loggingOptions(), kKey);
    sdk.start(loggingOptions(), kKey);
    EXPECT_TRUE(sdk.isStarted());
    // Each call is counted, though the second changes nothing about the started state.
    EXPECT_EQ(sdk.starts(), 2);
    // Even a valid key must stay out of the log, on a repeated start as well.
    for (const auto& line : logTexts()) {
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    }
}

} // namespace
