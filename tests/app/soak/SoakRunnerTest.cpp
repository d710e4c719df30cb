// The soak end to end, on the small game of tests/fixtures/soak-assets (a title, a menu, a
// make-up level with tap panels, a dress-up level with a confirm button, an advert and an
// outfit record) and on the broken scenes beside it. The checks one by one are in
// SoakChecksTest.cpp; the long run over the shipped scenes is `wardrobe soak` (CTest runs a
// short one).
#include "app/soak/SoakRunner.h"

#include "platform/core/Log.h"
#include "platform/services/GameSettings.h"
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>

namespace {

using testing_support::gameRegistry;

engine::AssetPaths soakFixtures() {
    return testing_support::fixtureAssets("soak-assets");
}

// The run, with its settings installed as `wardrobe soak` installs the game's.
app::SoakReport soak(std::uint64_t taps, std::uint64_t seed, const std::string& scene = "") {
    engine::log::setEcho(false);
    EXPECT_EQ(engine::loadGameSettings(soakFixtures()), std::vector<std::string>{});
    return app::runSoak(gameRegistry(), soakFixtures(), {taps, seed, scene});
}

std::string failuresOf(const app::SoakReport& report) {
    std::string out;
    for (const auto& f : report.distinctFailures()) {
        out += f.text() + "\n";
    }
    return out;
}

TEST(Soak, PlaysTheSmallGameThroughWithoutAFailure) {
    const app::SoakReport report = soak(1500, 3);
    EXPECT_EQ(report.failures(), 0) << failuresOf(report);
    EXPECT_EQ(report.scenesVisited(), (std::set<std::string>{"Level1", "Level2", "Menu", "Title"}));
    EXPECT_GT(report.loads(), 20);
    // Both levels were finished, and the advert that follows the dress-up level was closed.
    EXPECT_GT(report.doneShownVisits(), 10);
    EXPECT_GT(report.advertsClosed(), 0);
}

TEST(Soak, ASeedPlaysTheSameGameEveryTime) {
    const app::SoakReport first = soak(400, 11);
    const app::SoakReport second = soak(400, 11);
    EXPECT_EQ(first.summary(400, 11), second.summary(400, 11));
    EXPECT_EQ(first.gatedVisits(), second.gatedVisits());
    EXPECT_EQ(first.doneShownVisits(), second.doneShownVisits());
    EXPECT_EQ(first.advertsClosed(), second.advertsClosed());
}

TEST(Soak, ALaunchSceneThatCannotLoadIsOneFailure) {
    const app::SoakReport report = soak(10, 1, "Nowhere");
    EXPECT_EQ(report.failures(), 1);
    ASSERT_EQ(report.distinctFailures().size(), 1u);
    EXPECT_EQ(report.distinctFailures()[0].what,
              "the launch scene \"Nowhere\" cannot be loaded: scenes/Nowhere.json: no scene "
              "file for \"Nowhere\"");
}

struct BrokenGame {
    const char* scene;
    std::string failure; // the first failure found
};

void PrintTo(const BrokenGame& b, std::ostream* out) {
    *out << b.scene;
}

class SoakFinds : public testing::TestWithParam<BrokenGame> {};

TEST_P(SoakFinds, TheFaultOfABrokenScene) {
    const app::SoakReport report = soak(400, 5, GetParam().scene);
    ASSERT_FALSE(report.distinctFailures().empty());
    EXPECT_EQ(report.distinctFailures()[0].what, GetParam().failure) << failuresOf(report);
    EXPECT_EQ(report.distinctFailures()[0].scene, GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SoakFinds,
    testing::Values(
        BrokenGame{"DeadEnd", "stuck: nothing to tap for 600 frames (no active, interactable "
                              "button bound to something, no tap panel)"},
        BrokenGame{"NoConfirm", "OperationLevel2 on \"Logic\": no active, interactable button is "
                                "bound to showbuttonDone.showdone, so its done button can never "
                                "appear"},
        BrokenGame{"MissingLevel",
                   "log error: cannot load scene \"Level5\"; staying in \"MissingLevel\""}),
    [](const testing::TestParamInfo<BrokenGame>& info) { return info.param.scene; });

} // namespace
