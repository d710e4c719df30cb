// showparticle: one copy of its template at the world origin per scene start, in its first
// frame, whatever scene data gave canparticle1; the template stays as it was.
#include "game/utilities/showparticle.h"

#include "platform/fx/ParticleEffect.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>

namespace {

using testing_support::sceneJson;
using testing_support::TestGame;

// The template sits under an inactive holder, turned and moved, so that it draws nothing itself.
std::string particleScene(const char* canparticle1) {
    // canparticle1 is inserted without quotes, so it must be the text of a JSON value, such as
    // true.
    return sceneJson(std::string(R"(
        {"name": "Templates", "active": false, "position": [100, 50], "children": [
            {"name": "Light", "position": [30, -40], "rotation": 45,
             "particles": {"playOnAwake": true}}]},
        {"name": "Spawner", "scripts": [{"class": "showparticle", "fields": {
            "particlelight": "Templates/Light", "canparticle1": )") +
                     canparticle1 + "}}]}");
}

// Only roots are counted. The template has the same name but is a child of Templates, so it does
// not add to the result.
int rootsNamed(TestGame& game, const std::string& name) {
    int count = 0;
    for (engine::SceneObject* root : game.engine().roots()) {
        count += root->name() == name ? 1 : 0;
    }
    return count;
}

class ShowParticle : public testing::TestWithParam<const char*> {};

TEST_P(ShowParticle, MakesExactlyOneCopyAtTheOrigin) {
    TestGame game;
    game.loadSceneText("Here", particleScene(GetParam()));
    game.frames(1); // scene start, then the first frame's copy
    // Ten further frames give a script that copies on every frame the chance to show itself; the
    // count below must still be 1.
    game.frames(10);
    ASSERT_EQ(rootsNamed(game, "Light"), 1);
    auto* spawner = game.live<game::showparticle>();
    ASSERT_NE(spawner, nullptr);
    // The flag ends false even in the case where the scene data set it to true.
    EXPECT_FALSE(spawner->canparticle1);
    engine::SceneObject* copy = spawner->currentparticle;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Light");
    EXPECT_EQ(copy->parent(), nullptr);
    // The template's own numbers would show up here if they leaked into the copy: its local
    // position is (30, -40), and with the holder's (100, 50) added it stands at (130, 10).
    EXPECT_EQ(copy->worldPosition().x, 0.0f);
    EXPECT_EQ(copy->worldPosition().y, 0.0f);
    EXPECT_EQ(copy->transform.rotation, 0.0f);
    EXPECT_TRUE(copy->activeInHierarchy());
    // playOnAwake plays the effect once in the active copy, while the template under its inactive
    // holder must stay at 0, as checked below.
    EXPECT_EQ(copy->part<engine::ParticleEffect>()->playCount(), 1);

    engine::SceneObject* original = game.object("Templates/Light");
    EXPECT_NE(original, copy);
    EXPECT_EQ(original->transform.position.x, 30.0f);
    EXPECT_EQ(original->transform.rotation, 45.0f);
    EXPECT_EQ(original->part<engine::ParticleEffect>()->playCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(AuthoredCanparticle1, ShowParticle, testing::Values("true", "false"),
                         testing_support::CaseNamedByText());

TEST(ShowParticleScene, EachSceneStartMakesItsOwnCopy) {
    TestGame game;
    // The second pass loads the scene again in the same game. A copy surviving from the first
    // visit would make the count 2, and a script that copied only once per game would make it 0.
    for (int visit = 1; visit <= 2; ++visit) {
        game.loadSceneText("Here", particleScene("false"));
        game.frames(3);
        EXPECT_EQ(rootsNamed(game, "Light"), 1) << "visit " << visit;
    }
}

TEST(ShowParticleScene, WithoutATemplateNothingIsCopied) {
    TestGame game;
    game.loadSceneText("Here", sceneJson(R"({"name": "Spawner", "scripts": [
        {"class": "showparticle"}]})"));
    game.frames(3);
    // The spawner is the only root, so any stray object made without a template would raise this
    // count.
    EXPECT_EQ(game.engine().roots().size(), 1u);
    EXPECT_EQ(game.live<game::showparticle>()->currentparticle, nullptr);
}

} // namespace
