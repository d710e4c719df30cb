// An entry transition as a scene authors it: a curtain fades out and its last clip event asks
// showcanave2 to hide it.
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>

namespace {

using testing_support::sceneJson;
using testing_support::TestGame;

TEST(CurtainTest, FadesOutThenHidesItselfThroughItsClipEvent) {
    TestGame game;
    game.loadSceneText("Level", sceneJson(R"(
        {"name": "Logic", "scripts": [{"class": "showcanave2",
                                       "fields": {"transcation1": "Curtain"}}]},
        {"name": "Curtain", "animator": {"states": [{"name": "out", "clip": {
            "tracks": [{"property": "alpha", "ease": "ease-in",
                        "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}],
            "events": [{"time": 0.5, "target": "Logic", "class": "showcanave2",
                        "op": "transcation"}]}}]}})"));
    engine::SceneObject* curtain = game.object("Curtain");
    game.frames(10);
    EXPECT_TRUE(curtain->activeSelf());
    EXPECT_GT(curtain->transform.alpha, 0);
    EXPECT_LT(curtain->transform.alpha, 1);
    game.frames(30); // 0.5 s is frame 31 at 60 frames a second
    EXPECT_FALSE(curtain->activeSelf());
    EXPECT_EQ(curtain->transform.alpha, 0);
    EXPECT_TRUE(game.errors().empty());
}

} // namespace
