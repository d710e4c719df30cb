// `wardrobe check` on a table of broken fixtures (tests/fixtures/check-assets), one fault
// each, and on the clean ones; which files it checks; how it reads names.
#include "app/check/SceneCheck.h"

#include "tests/support/game/TestGame.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using app::checkAssets;
using app::CheckTargets;
using testing_support::gameRegistry;

engine::AssetPaths checkFixtures() {
    return testing_support::fixtureAssets("check-assets");
}

std::vector<std::string> lines(const std::vector<engine::LoadProblem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) {
        out.push_back(p.text());
    }
    return out;
}

std::vector<std::string> checkScene(const std::string& name) {
    return lines(checkAssets(gameRegistry(), checkFixtures(), {{name}, {}}));
}

struct BrokenFixture {
    const char* scene;
    std::vector<std::string> problems;
};

void PrintTo(const BrokenFixture& c, std::ostream* out) {
    *out << c.scene;
}

class SceneCheckBroken : public testing::TestWithParam<BrokenFixture> {};

TEST_P(SceneCheckBroken, ReportsEveryProblemOfTheFixture) {
    EXPECT_EQ(checkScene(GetParam().scene), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SceneCheckBroken,
    testing::Values(
        // What the loader rejects.
        BrokenFixture{"UnknownClass",
                      {"scenes/UnknownClass.json: Thing: scripts[0].class: unknown script class "
                       "\"Nobody\""}},
        BrokenFixture{"UnknownField",
                      {"scenes/UnknownField.json: Logic: showcanave2.GMobject9: unknown field of "
                       "showcanave2"}},
        BrokenFixture{"DanglingReference",
                      {"scenes/DanglingReference.json: Logic: showcanave2.GMobject1: no object at "
                       "path \"Nowhere\""}},
        BrokenFixture{"MissingOp",
                      {"scenes/MissingOp.json: Button: button.onClick[0].op: showcanave2 has no "
                       "operation \"Fly\""}},
        BrokenFixture{"BindingToAbsentClass",
                      {"scenes/BindingToAbsentClass.json: Button: button.onClick[0].target: "
                       "object \"Logic\" holds no takesound"}},
        BrokenFixture{"WrongType",
                      {"scenes/WrongType.json: Audio: audiomanager.volume1: expected a number"}},
        BrokenFixture{"MissingSprite",
                      {"scenes/MissingSprite.json: Badge: sprite: no sprite \"ui/nothing\" "
                       "(art/ui/nothing.svg or .png)"}},
        BrokenFixture{"PrefabCycle",
                      {"prefabs/loop.json: Loop/Inner: prefab: prefab \"loop\" includes itself"}},
        BrokenFixture{"Nowhere", {"scenes/Nowhere.json: no scene file for \"Nowhere\""}},
        // Sounds the scene's scripts play against its registry: one line per missing name.
        BrokenFixture{"MissingSound",
                      {"scenes/MissingSound.json: Audio: audiomanager.sounds: no entry \"take\", "
                       "which takesound on \"Logic\" plays",
                       "scenes/MissingSound.json: Audio: audiomanager.sounds: no entry \"next\", "
                       "which takesound on \"Logic\" plays"}},
        BrokenFixture{"NoRegistry",
                      {"scenes/NoRegistry.json: Logic: clickscripte: plays \"click\", but the "
                       "scene has no active sound registry",
                       "scenes/NoRegistry.json: Logic: takesound: plays \"take\", \"next\", but "
                       "the scene has no active sound registry"}},
        BrokenFixture{"InactiveRegistry",
                      {"scenes/InactiveRegistry.json: Logic: clickscripte: plays \"click\", but "
                       "the scene has no active sound registry"}},
        // Clips without a generated sound (the game would play them silent, with one error
        // line), and sound entries that no name can reach.
        BrokenFixture{"MissingClip",
                      {"scenes/MissingClip.json: Audio: audiomanager.sounds[1].clip: no sound "
                       "clip \"clack\" (sounds/clack.wav is not among the generated sounds)"}},
        BrokenFixture{"EmptySoundName",
                      {"scenes/EmptySoundName.json: Audio: audiomanager.sounds[1].name: empty, "
                       "so no script can play this entry"}},
        // Fields a script uses that the file left empty (null or missing).
        BrokenFixture{"UnsetField",
                      {"scenes/UnsetField.json: Logic: showcanave2.GMobject2: left unset, but "
                       "showcanave2 uses it",
                       "scenes/UnsetField.json: Logic: showcanave2.transcation1: left unset, but "
                       "showcanave2 uses it"}},
        BrokenFixture{"UnsetClip",
                      {"scenes/UnsetClip.json: Audio: audiomanager.sounds[1].clip: left unset, "
                       "but audiomanager uses it"}},
        BrokenFixture{"SelfSetField",
                      {"scenes/SelfSetField.json: Panel: Buttonpanel.light4: left unset, but "
                       "Buttonpanel uses it"}},
        BrokenFixture{"UnsetInPrefab",
                      {"scenes/UnsetInPrefab.json: Card: showcanave2.GMobject2: left unset, but "
                       "showcanave2 uses it"}},
        // A live binding or clip event needs an instance of its class in the scene.
        BrokenFixture{"LiveBindingAbsent",
                      {"scenes/LiveBindingAbsent.json: Button: button.onClick[0]: calls the live "
                       "takesound, but no object of the scene holds one"}},
        BrokenFixture{"LiveEventAbsent",
                      {"scenes/LiveEventAbsent.json: Curtain: animator.states[0].clip.events[0]: "
                       "calls the live showcanave2, but no object of the scene holds one"}},
        // Animators: the reader's problems, and what the game would only log once running.
        BrokenFixture{"AnimatorKeys",
                      {"scenes/AnimatorKeys.json: Curtain: animator.colour: unknown key"}},
        BrokenFixture{
            "BrokenAnimator",
            {"scenes/BrokenAnimator.json: Curtain: animator.states[0].clip.tracks[1].path: "
             "no child at path \"Rope\"",
             "scenes/BrokenAnimator.json: Curtain: animator.states[0].clip.events[0]: "
             "showcanave2 has no operation \"Fly\"",
             "scenes/BrokenAnimator.json: Curtain: animator.states[0].clip.events[1]: no "
             "object at path \"Stage\"",
             "scenes/BrokenAnimator.json: Curtain: animator.states[0].clip.events[2]: "
             "object \"Curtain/Cloth\" holds no showcanave2",
             "scenes/BrokenAnimator.json: Curtain: animator.states[0].clip.events[3]: "
             "showcanave2.transcation takes no argument"}},
        // Scene names navigation loads: one line per class and name, however many objects.
        BrokenFixture{"MissingScene",
                      {"scenes/MissingScene.json: Logic: Scenescripte: loads \"Main2\", which no "
                       "scene file provides",
                       "scenes/MissingScene.json: Logic: Scenescripte: loads \"Level7\", which no "
                       "scene file provides",
                       "scenes/MissingScene.json: Logic: Scenescripte: loads \"Level9\", which no "
                       "scene file provides"}}),
    testing_support::caseNamedBy(&BrokenFixture::scene));

TEST(SceneCheck, CleanFixturesHaveNoProblems) {
    EXPECT_EQ(checkScene("Clean"), std::vector<std::string>{});
    EXPECT_EQ(checkScene("Menu"), std::vector<std::string>{});
    EXPECT_EQ(checkScene("LiveBindingHeld"), std::vector<std::string>{});
    EXPECT_EQ(lines(checkAssets(gameRegistry(), checkFixtures(), {{}, {"card"}})),
              std::vector<std::string>{});
}

TEST(SceneCheck, AFileThatIsNotJsonIsOneProblem) {
    const auto found = checkScene("NotJson");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rfind("scenes/NotJson.json: not valid JSON: ", 0), 0u) << found[0];
}

TEST(SceneCheck, APrefabIsCheckedOnItsOwnWithoutASoundRegistry) {
    EXPECT_EQ(lines(checkAssets(gameRegistry(), checkFixtures(), {{}, {"halfcard", "loop"}})),
              (std::vector<std::string>{
                  "prefabs/halfcard.json: halfcard: showcanave2.GMobject2: left unset, but "
                  "showcanave2 uses it",
                  "prefabs/loop.json: loop/Inner: prefab: prefab \"loop\" includes itself"}));
}

TEST(SceneCheck, AllTargetsAreEverySceneAndPrefabFileSorted) {
    std::vector<engine::LoadProblem> problems;
    const CheckTargets targets = app::allTargets(checkFixtures(), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(targets.prefabs, (std::vector<std::string>{"card", "halfcard", "loop"}));
    ASSERT_FALSE(targets.scenes.empty());
    EXPECT_TRUE(std::is_sorted(targets.scenes.begin(), targets.scenes.end()));
    EXPECT_NE(std::find(targets.scenes.begin(), targets.scenes.end(), "Clean"),
              targets.scenes.end());
}

// A scratch assets folder for the file-name cases, removed again afterwards.
class ScratchAssets : public testing::Test {
  protected:
    void write(const std::string& relative, const std::string& text) {
        folder_.write(relative, text);
    }
    engine::AssetPaths assets() const { return {folder_.root(), folder_.root()}; }

    testing_support::ScratchFolder folder_;
};

// A class whose object survives loads, and one whose object does not.
class Keeper : public engine::Script {
  public:
    void tap() {}
    static void describe(engine::ClassBuilder<Keeper>& c) {
        c.op("tap", &Keeper::tap).survivesLoads();
    }
};

class Local : public engine::Script {
  public:
    void tap() {}
    static void describe(engine::ClassBuilder<Local>& c) { c.op("tap", &Local::tap); }
};

TEST_F(ScratchAssets, ALiveBindingMayReachAClassThatSurvivesLoads) {
    engine::ScriptRegistry registry;
    registry.add<Keeper>("Keeper");
    registry.add<Local>("Local");
    write("scenes/Later.json", R"({"objects": [{"name": "Button", "button": {"onClick": [
        {"live": true, "class": "Keeper", "op": "tap"},
        {"live": true, "class": "Local", "op": "tap"}]}}]})");
    EXPECT_EQ(lines(checkAssets(registry, assets(), {{"Later"}, {}})),
              std::vector<std::string>{"scenes/Later.json: Button: button.onClick[1]: calls the "
                                       "live Local, but no object of the scene holds one"});
}

TEST_F(ScratchAssets, AFileNameThatIsNotASceneNameIsAProblem) {
    write("scenes/Good.json", R"({"objects": []})");
    write("scenes/bad name.json", R"({"objects": []})");
    write("scenes/notes.txt", "not a scene");
    write("prefabs/odd.name.json", R"({"name": "x"})");
    std::vector<engine::LoadProblem> problems;
    const CheckTargets targets = app::allTargets(assets(), problems);
    EXPECT_EQ(targets.scenes, std::vector<std::string>{"Good"});
    EXPECT_TRUE(targets.prefabs.empty());
    EXPECT_EQ(lines(problems),
              (std::vector<std::string>{"scenes/bad name.json: the file name is not a scene name "
                                        "(letters, digits, '_' and '-')",
                                        "prefabs/odd.name.json: the file name is not a prefab "
                                        "name (letters, digits, '_' and '-')"}));
}

// Pointing check at a folder without scenes must not pass as "no problems".
TEST_F(ScratchAssets, AFolderWithoutScenesIsAProblem) {
    std::vector<engine::LoadProblem> problems;
    const CheckTargets targets = app::allTargets(assets(), problems);
    EXPECT_TRUE(targets.scenes.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "scenes");
}

TEST(SceneCheck, NamedTargetsReadScenesAndPrefabsInEveryWrittenForm) {
    const CheckTargets targets = app::namedTargets(
        {"Title", "scenes/Menu.json", "scenes/Main2", "prefabs/girl", "prefabs/card.json"});
    EXPECT_EQ(targets.scenes, (std::vector<std::string>{"Title", "Menu", "Main2"}));
    EXPECT_EQ(targets.prefabs, (std::vector<std::string>{"girl", "card"}));
}

} // namespace
