// Scene data may leave fields unset. No dress-up play script crashes on that: an item
// operation ends at the step that needs an unset field (the steps before it stay done) and
// says so once in the log.
#include "platform/core/ScriptRegistry.h"
#include "tests/game/dressup/DressupScenes.h"
#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>

namespace {

using dressup_test::character;
using dressup_test::cues;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;

class NothingBound : public testing::TestWithParam<const char*> {};

TEST_P(NothingBound, EveryEntryRunsWithoutCrashing) {
    const std::string cls = GetParam();
    TestGame game;
    game.loadSceneText("Bare", sceneJson(registryObject() + R"(,
        {"name": "Logic", "scripts": [{"class": ")" +
                                         cls + R"("}]})"));
    game.frames(1);
    const engine::ScriptClass* c = testing_support::gameRegistry().find(cls);
    ASSERT_NE(c, nullptr);
    for (const auto& op : c->ops) {
        game.engine().callOperation(*game.object("Logic"), cls, op.name, std::nullopt);
    }
    for (int i = 0; i < 6; ++i) {
        game.runner().tap({360, 640});
    }
    // Nothing to put on or off, so no item operation makes a sound.
    for (const auto& s : game.soundsPlayed()) {
        EXPECT_NE(s, "click") << "only the confirm and tap scripts click without objects";
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, NothingBound,
                         testing::Values("OperationLevel2", "OperationLevel22", "OperationLevel11",
                                         "OperationLevel1", "ActiveLevel1", "ActiveLevel3",
                                         "ActiveOLevel1", "ActiveOLevel2", "ActiveOLevel6"),
                         testing_support::CaseNamedByText());

TEST(UnsetFields, ConfirmAndTapScriptsStillCountWithoutObjects) {
    TestGame game;
    game.loadSceneText("Bare", sceneJson(registryObject() + R"(,
        {"name": "Confirm", "scripts": [{"class": "showbuttonDone"}]},
        {"name": "Panel", "collider": {"box": [100, 100]},
         "scripts": [{"class": "Buttonpanel", "fields": {"gamecollider": "Panel"}}]})"));
    game.frames(1);
    game.engine().callOperation(*game.object("Confirm"), "showbuttonDone", "showdone",
                                std::nullopt);
    game.runner().tap({360, 640}); // no camera in the scene: the panel cannot test the tap
    EXPECT_EQ(dressup_test::staticInt("OperationLevel2", "ShowButtondone"), 1);
    EXPECT_EQ(dressup_test::staticInt("OperationLevel1", "ShowButtondone"), 0);
    EXPECT_EQ(game.soundsPlayed(), (std::vector<std::string>{"click"}));
}

// Without Dress0 a dress operation ends at the step that needs it: the steps before it stay
// done, the later ones (the bare dress, the click, the burst) do not happen, and one error
// line names the object, the field and the scene, once however often the field is missed.
TEST(UnsetFields, AnUnsetMemberEndsTheItemOperationAtItsStep) {
    TestGame game;
    std::string fields = R"("Starplay": "Girl/Stars")";
    for (int k = 1; k <= 12; ++k) {
        fields += ", \"Dress" + std::to_string(k) + "\": \"Girl/Dress" + std::to_string(k) + "\"";
    }
    game.loadSceneText("Level", sceneJson(registryObject() + "," + character() + R"(,
        {"name": "Logic", "scripts": [{"class": "OperationLevel2", "fields": {)" +
                                          fields + "}}]}"));
    game.frames(1);
    game.object("Girl/Dress5")->setActive(true);
    auto& logic = *game.object("Logic");
    const std::size_t mark = game.engine().trace().size();

    // Put-on: Dress3 shown and the other dresses hidden, then the bare dress is needed.
    game.engine().callOperation(logic, "OperationLevel2", "Dress3click", std::nullopt);
    EXPECT_TRUE(game.object("Girl/Dress3")->activeSelf());
    EXPECT_FALSE(game.object("Girl/Dress5")->activeSelf());
    EXPECT_TRUE(game.object("Girl/Dress0")->activeSelf()) << "not bound, so not hidden";
    // Take-off: Dress3 hidden, then the bare dress is needed again.
    game.engine().callOperation(logic, "OperationLevel2", "Dress3click", std::nullopt);
    EXPECT_FALSE(game.object("Girl/Dress3")->activeSelf());
    EXPECT_EQ(cues(game, mark), std::vector<std::string>{})
        << "neither click nor burst after the step that ended the operation";
    EXPECT_EQ(game.errors(),
              std::vector<std::string>{
                  "Level: Logic: OperationLevel2.Dress0: left unset, so the operation ends here"});
}

// An unset star burst ends the put-on after the click, which comes first.
TEST(UnsetFields, AnUnsetBurstEndsTheOperationAfterTheStepsBeforeIt) {
    TestGame game;
    std::string fields;
    for (int k = 0; k <= 6; ++k) {
        fields += (k > 0 ? ", " : "") +
                  ("\"hair" + std::to_string(k) + "\": \"Girl/hair" + std::to_string(k) + "\"");
    }
    game.loadSceneText("Level", sceneJson(registryObject() + "," + character() + R"(,
        {"name": "Logic", "scripts": [{"class": "OperationLevel2", "fields": {)" +
                                          fields + "}}]}"));
    game.frames(1);
    const std::size_t mark = game.engine().trace().size();
    game.engine().callOperation(*game.object("Logic"), "OperationLevel2", "hair2click",
                                std::nullopt);
    EXPECT_TRUE(game.object("Girl/hair2")->activeSelf());
    EXPECT_EQ(cues(game, mark), std::vector<std::string>{"click"});
    EXPECT_EQ(
        game.errors(),
        std::vector<std::string>{
            "Level: Logic: OperationLevel2.Starplay: left unset, so the operation ends here"});
}

} // namespace
