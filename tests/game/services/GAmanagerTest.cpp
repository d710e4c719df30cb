// GAmanager: one progression event and one log line per level1complet, an object that survives
// every load (one more each time its scene loads), and instance naming the newest.
#include "game/services/GAmanager.h"

#include "platform/core/Log.h"
#include "platform/services/OfflineGameAnalytics.h"
#include "platform/services/Services.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/platform/ServiceTestSettings.h"

#include <gtest/gtest.h>

namespace {

using engine::services::offlineGameAnalytics;
using engine::services::ProgressionStatus;
using game::GAmanager;
using service_tests::ScopedSettings;
using service_tests::settingsWith;
using testing_support::gameRegistry;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;

// GAmanager on a child object, as a scene may place it, with a button bound to level1complet.
std::string analyticsScene() {
    // The Done button has no position and so sits at the middle of the screen, where the tests tap
    // (360, 640). The manager is a child on purpose: to survive a load it must first leave its
    // parent.
    return sceneJson(registryObject() + R"(,
        {"name": "Services", "children": [{"name": "Analytics", "scripts": [{"class": "GAmanager"}]}]},
        {"name": "Done", "size": [200, 200],
         "button": {"onClick": [{"target": "Services/Analytics", "class": "GAmanager",
                                 "op": "level1complet"}]}})");
}

// findLive counts from 1 and gives null past the last match, which ends the loop. The result runs
// from oldest to newest, as the test of survivors relies on. The cast holds because the search is
// by that class name.
std::vector<GAmanager*> liveManagers(engine::Engine& engine) {
    std::vector<GAmanager*> out;
    for (int n = 1; auto* s = engine.findLive("GAmanager", n); ++n) {
        out.push_back(static_cast<GAmanager*>(s));
    }
    return out;
}

// Counts whole-line matches only. The SDK's own info line contains the same words inside a longer
// text and must not be counted.
int linesEqualTo(const std::string& text) {
    int n = 0;
    for (const auto& l : engine::log::lines()) {
        n += l.text == text ? 1 : 0;
    }
    return n;
}

class Level1Complet : public testing::TestWithParam<int> {};

// Tapped through its button n times: n events named "level 1 complet", n lines, nothing else.
TEST_P(Level1Complet, SendsOneEventAndWritesOneLinePerCall) {
    ScopedSettings settings;
    TestGame game;
    game.loadSceneText("Level1", analyticsScene());
    game.frames(1);
    // Start-up may write lines of its own, so the test compares the growth of the log from here
    // and not its full size.
    const std::size_t before = engine::log::lines().size();
    for (int i = 0; i < GetParam(); ++i) {
        game.runner().tap({360, 640});
    }
    const auto& events = offlineGameAnalytics().events();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(GetParam()));
    for (const auto& e : events) {
        EXPECT_EQ(e.status, ProgressionStatus::Complete);
        EXPECT_EQ(e.progression, "level 1 complet");
    }
    // Together with the next check this leaves no room for other output: the log grew by n lines,
    // and n lines carry the exact text.
    EXPECT_EQ(engine::log::lines().size() - before, static_cast<std::size_t>(GetParam()));
    EXPECT_EQ(linesEqualTo("level 1 complet"), GetParam());
}

// The suffix becomes part of the test's name, for example "2_taps".
INSTANTIATE_TEST_SUITE_P(Calls, Level1Complet, testing::Values(1, 2, 5),
                         [](const auto& info) { return std::to_string(info.param) + "_taps"; });

TEST(GAmanager, WithItsInfoLogOnTheSdkWritesTheEventToo) {
    ScopedSettings settings(settingsWith({{"gameanalytics_info_log", true}}));
    TestGame game;
    game.loadSceneText("Level1", analyticsScene());
    game.frames(1);
    game.runner().tap({360, 640});
    EXPECT_TRUE(engine::log::contains("GameAnalytics: progression event Complete:level 1 complet"));
    // With the info log on there are two lines for the tap, but only the script's own equals the
    // bare text, so the count stays at 1.
    EXPECT_EQ(linesEqualTo("level 1 complet"), 1);
}

TEST(GAmanager, EachLoadOfItsSceneAddsOneSurvivorAndInstanceIsTheNewest) {
    ScopedSettings settings;
    TestGame game;
    game.loadSceneText("Title", analyticsScene());
    game.frames(1);
    game.loadSceneText("Menu", sceneJson(registryObject()));
    game.frames(1);
    game.loadSceneText("Title", analyticsScene());
    game.frames(1);
    // Ends in a scene without a GAmanager, so that both managers found below are survivors and not
    // part of the current scene.
    game.loadSceneText("Menu", sceneJson(registryObject()));
    game.frames(1);

    const auto managers = liveManagers(game.engine());
    // Title was loaded twice and each time left one manager behind; the two Menu loads neither
    // added nor removed any.
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(GAmanager::instance, managers[1]);
    // The manager began as a child of Services, whose scene has gone, so having no parent shows
    // that it was moved out.
    EXPECT_EQ(managers[0]->object().parent(), nullptr) << "survivors live as roots";
    // Each new manager initialises the SDK again; a survivor does not stop the next one from doing
    // so.
    EXPECT_EQ(offlineGameAnalytics().initializations(), 2);
    EXPECT_TRUE(offlineGameAnalytics().isInitialized());
}

TEST(GAmanager, ANewProcessForgetsInstanceAndTheEvents) {
    ScopedSettings settings;
    TestGame game;
    game.loadSceneText("Level1", analyticsScene());
    game.frames(1);
    game.runner().tap({360, 640});
    ASSERT_NE(GAmanager::instance, nullptr);
    // The reset is called while the game and its manager are still alive, so a null instance
    // afterwards comes from the reset and not from the script's destruction.
    gameRegistry().resetProcessState();
    EXPECT_EQ(GAmanager::instance, nullptr);
    EXPECT_TRUE(offlineGameAnalytics().events().empty());
    EXPECT_FALSE(offlineGameAnalytics().isInitialized());
}

TEST(GAmanager, InstanceNeverPointsAtAScriptThatHasGone) {
    ScopedSettings settings;
    {
        TestGame game;
        game.loadSceneText("Level1", analyticsScene());
        // No frame has run yet: instance is set when the script is created, before its start.
        ASSERT_NE(GAmanager::instance, nullptr);
    }
    // The pointer is static and outlives the game, so it has to be cleared as the script goes or
    // it would dangle here.
    EXPECT_EQ(GAmanager::instance, nullptr);
}

} // namespace
