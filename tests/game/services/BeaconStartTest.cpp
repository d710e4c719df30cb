// BeaconStart: the start-up sequence's log lines in order, four events on every start of its
// scene, the timed event ended at once, the user's attributes, and keys that never reach the
// log or the scene files.
#include "game/services/BeaconStart.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/OfflineBeacon.h"
#include "platform/services/Services.h"
#include "platform/systems/StandardSystems.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/platform/LogLines.h"
#include "tests/support/platform/ServiceTestSettings.h"

#include <gtest/gtest.h>

namespace {

using engine::services::BeaconGender;
using engine::services::BeaconLogLevel;
using engine::services::BeaconUserProperty;
using engine::services::offlineBeacon;
using service_tests::goodServiceSettings;
using service_tests::ScopedSettings;
using service_tests::settingsWith;
using testing_support::logTexts;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;

std::string beaconScene() {
    return sceneJson(registryObject() +
                     R"(, {"name": "Beacon", "scripts": [{"class": "BeaconStart"}]})");
}

// The scene is not loaded in a constructor, so that a test decides when start-up happens and can
// repeat it.
class BeaconStartTest : public testing::Test {
  protected:
    // Loads the scene anew and runs the one frame in which BeaconStart does its work. A further
    // call replaces the scene but keeps the SDK's state.
    void start() {
        game.loadSceneText("Title", beaconScene());
        game.frames(1);
    }
    ScopedSettings settings;
    TestGame game;
};

TEST_F(BeaconStartTest, WritesTheStartUpLinesInOrder) {
    start();
    // The whole log is compared, so a line from any other source fails the test too. Each SDK line
    // comes before the script's own status line for the same event. Text parameters are printed in
    // quotes, the number and the boolean without.
    EXPECT_EQ(
        logTexts(),
        (std::vector<std::string>{
            "Beacon: started, crash reporting on, in-app messaging on", "AgentVersion: 130",
            "ReleaseVersion: 1.3.0", R"(Beacon: event "Wardrobe Opened" -> Recorded)",
            "Beacon event status: Recorded",
            R"(Beacon: timed event "Wardrobe Registered Player" {Author: "Beacon Analytics", Status: "Registered"} -> Recorded)",
            "Beacon timed event with parameters status: Recorded",
            R"(Beacon: timed event "Wardrobe Registered Player" ended)",
            "Beacon: standard event app_activated -> Recorded",
            "Beacon standard event status: Recorded",
            R"(Beacon: standard event purchased {total_amount: 34.99, success: true, item_name: "book 1", note: "This is an awesome book to purchase !!!"} -> Recorded)",
            "Beacon standard event with parameters status: Recorded"}));
}

TEST_F(BeaconStartTest, SendsFourEventsOnEveryStartOfItsScene) {
    for (int starts = 1; starts <= 3; ++starts) {
        start();
        EXPECT_EQ(offlineBeacon().starts(), starts);
        // Events pile up in the SDK across scene loads: 4 after the first start, then 8, then 12.
        EXPECT_EQ(offlineBeacon().events().size(), 4u * static_cast<std::size_t>(starts));
    }
    // Indexes 0 to 3 are the events of the first start, in the order in which they were sent.
    const auto& events = offlineBeacon().events();
    EXPECT_EQ(events[0].name, "Wardrobe Opened");
    EXPECT_TRUE(events[1].timed);
    // Parameter values are kept in their printed form, so a text value includes its own quotation
    // marks.
    EXPECT_EQ(events[1].params,
              (std::vector<std::pair<std::string, std::string>>{{"Author", "\"Beacon Analytics\""},
                                                                {"Status", "\"Registered\""}}));
    EXPECT_EQ(events[2].name, "app_activated");
    EXPECT_EQ(events[3].name, "purchased");
    EXPECT_EQ(events[3].params.size(), 4u);
}

TEST_F(BeaconStartTest, EndsTheTimedEventRightAfterItsStatusLine) {
    start();
    // Two views of the same rule: no timed event is left open, and exactly one has ended, under
    // the name the script uses.
    EXPECT_TRUE(offlineBeacon().openTimedEvents().empty());
    EXPECT_EQ(offlineBeacon().endedTimedEvents(),
              std::vector<std::string>{game::BeaconStart::kTimedEvent});
    // The lines are kept in one local vector because the iterators below must come from the same
    // container; two separate calls to logTexts() could not be compared.
    const auto lines = logTexts();
    auto status = std::find(lines.begin(), lines.end(),
                            "Beacon timed event with parameters status: Recorded");
    ASSERT_NE(status, lines.end());
    // The status line must not be the last one, or reading the line after it would go past the
    // end.
    ASSERT_NE(status + 1, lines.end());
    EXPECT_EQ(*(status + 1), R"(Beacon: timed event "Wardrobe Registered Player" ended)");
}

TEST_F(BeaconStartTest, SetsTheUsersAttributesAndTheSdkOptions) {
    start();
    const auto& sdk = offlineBeacon();
    EXPECT_TRUE(sdk.options().crashReporting);
    EXPECT_TRUE(sdk.options().messaging);
    EXPECT_EQ(sdk.options().messageListener, nullptr);
    // The two levels differ on purpose. The options keep Debug, as given for the start, while the
    // SDK's own level, checked below, is Verbose.
    EXPECT_EQ(sdk.options().logLevel, BeaconLogLevel::Debug);
    EXPECT_TRUE(sdk.logEnabled());
    EXPECT_EQ(sdk.logLevel(), BeaconLogLevel::Verbose);
    EXPECT_EQ(sdk.age(), 36);
    EXPECT_EQ(sdk.gender(), BeaconGender::Female);
    EXPECT_TRUE(sdk.reportsLocation());
    // User properties are text, so the flag is compared as the word "True" with its capital
    // letter.
    EXPECT_EQ(sdk.userProperty(BeaconUserProperty::RegisteredUser), "True");
}

TEST_F(BeaconStartTest, SceneDataCannotSetTheKey) {
    std::vector<engine::LoadProblem> problems;
    // The loader is used directly because it hands back its list of problems. It has the same
    // registry and standard part readers to work with, so what is left to object to is the key
    // field.
    engine::SceneLoader loader(testing_support::gameRegistry(), game.engine().assets(),
                               engine::standardPartReaders());
    loader.loadSceneText("Title",
                         sceneJson(R"({"name": "Beacon", "scripts": [{"class": "BeaconStart",
                                        "fields": {"BEACON_API_KEY": "SCENEKEY0123456789AB"}}]})"),
                         problems);
    // A field the script does not offer to scenes is reported as a problem instead of being set
    // quietly.
    EXPECT_FALSE(problems.empty());
}

TEST(BeaconStartBadKey, StatusLinesSayNotStartedAndTheKeyIsNotLogged) {
    // This stands outside the fixture, which would install the good key. The settings must exist
    // before the scene starts, since the key is needed then.
    ScopedSettings settings(settingsWith({{"BEACON_API_KEY", "notakey-123"}}));
    TestGame game;
    game.loadSceneText("Title", beaconScene());
    game.frames(1);
    // The script goes through its whole sequence even though the SDK did not start: the first and
    // last status lines are both there, and no event is recorded.
    EXPECT_TRUE(engine::log::contains("Beacon event status: NotStarted"));
    EXPECT_TRUE(engine::log::contains("Beacon standard event with parameters status: NotStarted"));
    EXPECT_TRUE(offlineBeacon().events().empty());
    // Each line is searched for the key as a substring, so a key quoted inside a longer error
    // message would be found as well.
    for (const auto& line : logTexts()) {
        EXPECT_EQ(line.find("notakey-123"), std::string::npos) << line;
    }
}

// Every service script with every log on, through every path: no key in any line.
TEST(ServiceKeys, NeverAppearInTheLog) {
    // The info log is switched on so that the analytics SDK writes its extra lines too, which
    // gives a key more places to show up.
    ScopedSettings settings(settingsWith({{"gameanalytics_info_log", true}}));
    TestGame game;
    game.loadSceneText("Title", sceneJson(registryObject() + R"(,
        {"name": "Services", "scripts": [{"class": "BeaconStart"}, {"class": "GAmanager"},
                                         {"class": "Admanager"}]})"));
    game.frames(1);
    for (const char* op : {"RequestAndLoadInterstitialAd", "ShowInterstitialAd"}) {
        game.engine().callOperation(*game.object("Services"), "Admanager", op, std::nullopt);
        // 5 frames cover the 3 a load needs, so the show that follows has an advert and its lines
        // are searched as well.
        game.frames(5);
    }
    game.engine().callOperation(*game.object("Services"), "GAmanager", "level1complet",
                                std::nullopt);
    // Guards against an empty success. BeaconStart alone writes 12 lines, so more than 12 means
    // that other services have logged too.
    ASSERT_GT(engine::log::lines().size(), 12u);
    const auto values = goodServiceSettings();
    for (const char* key :
         {"BEACON_API_KEY", "gameanalytics_game_key", "gameanalytics_secret_key"}) {
        // The keys are taken from the same good settings the services were given, so the search
        // looks for the values really in use.
        const std::string secret = values[key].get<std::string>();
        for (const auto& line : logTexts()) {
            EXPECT_EQ(line.find(secret), std::string::npos) << key << " in: " << line;
        }
    }
    // The show left an advert on screen, and this test has no fixture to take it down for the
    // tests that follow.
    engine::services::resetAdverts();
}

} // namespace
