// Scene start of the four level scene classes: the entry transition shown, the music started,
// the star burst stopped and the class's counter reset, in each class's order; no item group
// touched.
#include "platform/fx/ParticleEffect.h"
#include "tests/game/dressup/DressupScenes.h"

#include <gtest/gtest.h>

namespace {

using dressup_test::characterScene;
using dressup_test::cues;
using dressup_test::ownFlags;
using dressup_test::setStaticInt;
using dressup_test::staticInt;
using testing_support::TestGame;

// The cues are listed in the order expected from scene start; OperationLevel1 starts its music
// before it stops the burst, the other classes after.
struct StartCase {
    const char* className;
    std::vector<std::string> cues;
};

class SceneStart : public testing::TestWithParam<StartCase> {};

TEST_P(SceneStart, ShowsTheTransitionPlaysMusicStopsTheBurstAndResetsTheCounter) {
    const StartCase& c = GetParam();
    const bool makeup = std::string(c.className) == "OperationLevel1";
    const std::string root = makeup ? "Face" : "Girl";
    TestGame game;
    // Set before the load, so that the 0 found later must come from scene start; a value that
    // reached a threshold could be reset by the gate instead.
    setStaticInt(c.className, "ShowButtondone", 2); // below both thresholds
    if (makeup) {
        game.loadScene("makeup_level");
    } else {
        game.loadSceneText("Level", characterScene(c.className));
    }
    // Taken after the load but before the first frame. Only the transition may differ afterwards,
    // so an item switched by scene start fails the comparison of the maps.
    auto expected = ownFlags(game, root);
    expected[root + "/Transition"] = true;

    game.frames(1);

    EXPECT_EQ(ownFlags(game, root), expected);
    // Reads the trace from its first entry, and cues keeps unknown entries verbatim, so an
    // additional event fails too.
    EXPECT_EQ(cues(game), c.cues);
    EXPECT_EQ(staticInt(c.className, "ShowButtondone"), 0);
    EXPECT_FALSE(game.object(root + "/Stars")->part<engine::ParticleEffect>()->isEmitting());
}

INSTANTIATE_TEST_SUITE_P(Classes, SceneStart,
                         testing::Values(StartCase{"OperationLevel2", {"stop", "music"}},
                                         StartCase{"OperationLevel22", {"stop", "music"}},
                                         StartCase{"OperationLevel11", {"stop", "music"}},
                                         StartCase{"OperationLevel1", {"music", "stop"}}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.className);
                         });

} // namespace
