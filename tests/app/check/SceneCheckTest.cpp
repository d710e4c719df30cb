// `wardrobe check` on a table of broken fixtures (tests/fixtures/check-assets), one fault
// each, and on the clean ones; which files it checks; how it reads names.
#include "app/check/SceneCheck.h"

#include "tests/support/game/TestGame.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using app::checkAssets;
using app::CheckTargets;
using testing_support::gameRegistry;

// The tests only read this folder; cases that need to write files use a ScratchFolder instead.
engine::AssetPaths checkFixtures() {
    return testing_support::fixtureAssets("check-assets");
}

// Flattens the problems to the text a user sees, in the order they were found, so a test compares
// wording and order at once.
std::vector<std::string> lines(const std::vector<engine::LoadProblem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) {
        out.push_back(p.text());
    }
    return out;
}

// Names one scene and no prefab. A prefab the scene includes is still looked into, as PrefabCycle
// shows with a line that carries the prefab's own file.
std::vector<std::string> checkScene(const std::string& name) {
    return lines(checkAssets(gameRegistry(), checkFixtures(), {{name}, {}}));
}

// The scene is both the fixture's file name without its ending and the name of the test case.
struct BrokenFixture {
    const char* scene;
    std::vector<std::string> problems;
};

// GoogleTest finds this overload through the type's namespace. Without it, a failing case would be
// shown as the raw bytes of the struct.
void PrintTo(const BrokenFixture& c, std::ostream* out) {
    *out << c.scene;
}

class SceneCheckBroken : public testing::TestWithParam<BrokenFixture> {};

// Compares the whole list, so a fixture that picks up a second fault, or a check that reports one
// fault twice, fails here.
TEST_P(SceneCheckBroken, ReportsEveryProblemOfTheFixture) {
    EXPECT_EQ(checkScene(GetParam().scene), GetParam().problems);
}

// A line reads file, object path, place in the object, reason. UnsetInPrefab is reported under the
// scene and the object that uses the prefab, while PrefabCycle is reported under the prefab's
// file. Missing sounds get one line per name when a registry exists, but one line per script, with
// its names joined, when no active registry does. "Nowhere" is the case that has no scene file at
// all.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SceneCheckBroken,
    testing::Values(
        // What the loader rejects.
        BrokenFixture{"UnknownClass",
                      {"scenes/UnknownClass.json: Thing: scripts[0].class: unknown script class "
                       "\"Nobody\""}},
        BrokenFixture{"UnknownField",
                      {"scenes/UnknownField.json: Logic: showcanave2.GMobject9: unknown field of "
                       "showcanave2; did you mean \"GMobject1\"?"}},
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

// LiveBindingHeld is the accepted counterpart of LiveBindingAbsent in the table. The card is
// checked as a prefab by itself, with no scene around it.
TEST(SceneCheck, CleanFixturesHaveNoProblems) {
    EXPECT_EQ(checkScene("Clean"), std::vector<std::string>{});
    EXPECT_EQ(checkScene("Menu"), std::vector<std::string>{});
    EXPECT_EQ(checkScene("LiveBindingHeld"), std::vector<std::string>{});
    EXPECT_EQ(lines(checkAssets(gameRegistry(), checkFixtures(), {{}, {"card"}})),
              std::vector<std::string>{});
}

// The size is asserted first because the next line reads the first element.
TEST(SceneCheck, AFileThatIsNotJsonIsOneProblem) {
    const auto found = checkScene("NotJson");
    ASSERT_EQ(found.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // "begins with". The rest of the line, the position in the file, is left open.
    EXPECT_EQ(found[0].rfind("scenes/NotJson.json: not valid JSON at line ", 0), 0u) << found[0];
}

// No line about a missing sound registry is expected, since a prefab gets its registry from the
// scene that uses it. Paths start with the prefab's name here ("loop/Inner"), whereas the scene of
// PrefabCycle gives "Loop/Inner".
TEST(SceneCheck, APrefabIsCheckedOnItsOwnWithoutASoundRegistry) {
    EXPECT_EQ(lines(checkAssets(gameRegistry(), checkFixtures(), {{}, {"halfcard", "loop"}})),
              (std::vector<std::string>{
                  "prefabs/halfcard.json: halfcard: showcanave2.GMobject2: left unset, but "
                  "showcanave2 uses it",
                  "prefabs/loop.json: loop/Inner: prefab: prefab \"loop\" includes itself"}));
}

// The prefab list is compared exactly, so a new prefab fixture has to be added here. For scenes
// only the order and the presence of one known name are tested, so new scene fixtures need no
// change.
TEST(SceneCheck, AllTargetsAreEverySceneAndPrefabFileSorted) {
    std::vector<engine::LoadProblem> problems;
    const CheckTargets targets = app::allTargets(checkFixtures(), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(targets.prefabs, (std::vector<std::string>{"card", "halfcard", "loop"}));
    // An empty list counts as sorted, so it is ruled out first.
    ASSERT_FALSE(targets.scenes.empty());
    EXPECT_TRUE(std::is_sorted(targets.scenes.begin(), targets.scenes.end()));
    EXPECT_NE(std::find(targets.scenes.begin(), targets.scenes.end(), "Clean"),
              targets.scenes.end());
}

// A scratch assets folder for the file-name cases, removed again afterwards.
class ScratchAssets : public testing::Test {
  protected:
    // The path is relative to the scratch folder and includes the subfolder, which decides whether
    // the file is taken as a scene or a prefab.
    void write(const std::string& relative, const std::string& text) {
        folder_.write(relative, text);
    }
    // The sounds path is the same folder; none of these cases names a clip, so nothing is looked
    // up there.
    engine::AssetPaths assets() const { return {folder_.root(), folder_.root()}; }

    // GoogleTest builds a new fixture object for each test, so each one starts with a folder of
    // its own.
    testing_support::ScratchFolder folder_;
};

// A class whose object survives loads, and one whose object does not.
class Keeper : public engine::Script {
  public:
    // Does nothing, because the case needs only an operation of this name for a binding to refer
    // to.
    void tap() {}
    static void describe(engine::ClassBuilder<Keeper>& c) {
        // The survivesLoads declaration is the one difference from Local, so it alone decides
        // which of the two bindings is reported.
        c.op("tap", &Keeper::tap).survivesLoads();
    }
};

// The control for Keeper: same operation, no declaration that its object outlives a scene load.
class Local : public engine::Script {
  public:
    void tap() {}
    static void describe(engine::ClassBuilder<Local>& c) { c.op("tap", &Local::tap); }
};

// The scene holds neither class. A Keeper may have come along from an earlier scene, so onClick[0]
// is accepted; a Local could only be in this scene, so onClick[1] is the one reported. A registry
// of its own keeps these two classes out of the game's.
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

// Four files, three outcomes: Good.json becomes a target; the space in "bad name" and the inner
// dot in "odd.name" make problems; notes.txt is passed over without a line because it is not a
// .json file.
TEST_F(ScratchAssets, AFileNameThatIsNotASceneNameIsAProblem) {
    write("scenes/Good.json", R"({"objects": []})");
    write("scenes/bad name.json", R"({"objects": []})");
    write("scenes/notes.txt", "not a scene");
    write("prefabs/odd.name.json", R"({"name": "x"})");
    std::vector<engine::LoadProblem> problems;
    // A refused file is left out of the targets and lands in problems, so a caller has to look at
    // both results. Problems with scenes come before those with prefabs.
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
    // Nothing is written first, so there is no prefab either, yet the single expected problem is
    // about scenes: having no prefabs is acceptable.
    std::vector<engine::LoadProblem> problems;
    const CheckTargets targets = app::allTargets(assets(), problems);
    EXPECT_TRUE(targets.scenes.empty());
    ASSERT_EQ(problems.size(), 1u);
    // The problem names the folder, as there is no file to blame.
    EXPECT_EQ(problems[0].file, "scenes");
}

// A bare name means a scene, a "prefabs/" or "scenes/" prefix picks the kind, and the ".json"
// ending is optional. The result keeps the order given, unlike allTargets: "Title" stays ahead of
// "Menu".
TEST(SceneCheck, NamedTargetsReadScenesAndPrefabsInEveryWrittenForm) {
    // No assets folder is passed in, so this only sorts the names; whether a file exists comes out
    // later, in checkAssets.
    const CheckTargets targets = app::namedTargets(
        {"Title", "scenes/Menu.json", "scenes/Main2", "prefabs/girl", "prefabs/card.json"});
    EXPECT_EQ(targets.scenes, (std::vector<std::string>{"Title", "Menu", "Main2"}));
    EXPECT_EQ(targets.prefabs, (std::vector<std::string>{"girl", "card"}));
}

} // namespace

// ---- the shipped scenes, edited -------------------------------------------------------------

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The object at a path of names ("Map/Level3") in a scene file's objects; fails the test when
// the shipped scene has none.
json& objectAt(json& scene, const std::string& path) {
    // Points at the list searched at the current level. Pointers are used because the walk has to
    // be re-aimed, and the object returned must be the one inside the scene so that edits reach
    // it.
    json* list = &scene["objects"];
    json* found = nullptr;
    std::size_t from = 0;
    while (from <= path.size()) {
        // Without a further slash find gives npos, which min turns into the path's length. For
        // "Map/Level3" the first round has slash 3 and name "Map"; the next starts at 4, gets
        // slash 10 and name "Level3", and stops as 10 is the length.
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, slash - from);
        // Cleared for each level, or a missing child would pass for its parent.
        found = nullptr;
        for (json& o : *list) {
            // An object without a name reads as "" instead of throwing. The loop does not stop at
            // a match, so among siblings of the same name the last one is taken.
            if (o.value("name", "") == name) {
                found = &o;
            }
        }
        // ADD_FAILURE records the failure and carries on. The fatal assertions cannot be used
        // here, because they return without a value and this function has to return a reference.
        if (!found) {
            ADD_FAILURE() << "no object \"" << path << "\" in the shipped scene";
            // Static so that the returned reference outlives the call. It is an object, so a
            // caller can still index it by key; whatever is written there stays apart from the
            // scene.
            static json none = json::object();
            return none;
        }
        if (slash == path.size()) {
            break;
        }
        // Indexing adds a null "children" when the object has none. Looping over null runs zero
        // times, so the next round ends in the failure above.
        list = &(*found)["children"];
        from = slash + 1;
    }
    return *found;
}

// A copy of the shipped scenes beside links to the shipped art and prefabs, with the built
// sounds; `edit` changes one scene file (as parsed JSON) or the scenes folder.
struct ShippedCopy {
    // The scenes are copied because edit rewrites them. Art and prefabs are only read, so links
    // do; writing through those links would change the shipped files.
    explicit ShippedCopy() {
        const engine::AssetPaths shipped = engine::AssetPaths::installed();
        fs::copy(shipped.root / "scenes", folder.root() / "scenes");
        fs::create_directory_symlink(shipped.root / "art", folder.root() / "art");
        fs::create_directory_symlink(shipped.root / "prefabs", folder.root() / "prefabs");
        // The sounds come from the installed assets, because a clip without its generated file
        // would add a problem line to each scene that names it.
        assets = {folder.root(), shipped.sounds};
    }
    // Const because it changes files on disk and no member. The scene is given by its bare name,
    // such as "Level2".
    void edit(const std::string& scene, const std::function<void(json&)>& change) const {
        const fs::path file = folder.root() / "scenes" / (scene + ".json");
        std::ifstream in(file);
        // The whole file is parsed before it is opened again for writing, which empties it. A file
        // that is missing or not JSON throws here and fails the test.
        json parsed = json::parse(in);
        change(parsed);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before check reads it. Keys may come out in another order than in the shipped file,
        // while arrays keep theirs, and with them indexes such as onClick[0].
        std::ofstream(file) << parsed.dump(1);
    }
    // Reads the files again on each call, so the same copy can be checked before and after an
    // edit.
    std::vector<std::string> check(const std::string& scene) const {
        return lines(checkAssets(gameRegistry(), assets, {{scene}, {}}));
    }
    // Owns the files that assets points to, so the paths are good only as long as this copy lives.
    testing_support::ScratchFolder folder;
    engine::AssetPaths assets;
};

// The edit receives the whole copy instead of one parsed scene, so a case can also rename a file,
// as SceneFileTypo does. The scene is the one checked, which need not be the file changed.
struct SceneEdit {
    const char* name;
    const char* scene;
    std::function<void(const ShippedCopy&)> edit;
    std::vector<std::string> problems;
};

// Shows the case by name in GoogleTest's messages, in place of the struct's bytes.
void PrintTo(const SceneEdit& c, std::ostream* out) {
    *out << c.name;
}

class EditedShippedScene : public testing::TestWithParam<SceneEdit> {};

// Each edit passed check before and leaves a level a player cannot finish, a button that does
// nothing, or a typo; the shipped scene itself checks clean.
TEST_P(EditedShippedScene, IsReportedWithItsFileAndObjectPath) {
    // A new copy per case, so no edit is seen by another case.
    ShippedCopy copy;
    // Shows that the lines found afterwards come from the edit and were not there already. It is a
    // non-fatal check, so the edited result is still reported when this one fails.
    EXPECT_EQ(copy.check(GetParam().scene), std::vector<std::string>{}) << "as shipped";
    GetParam().edit(copy);
    EXPECT_EQ(copy.check(GetParam().scene), GetParam().problems);
}

// Removes every binding of a button to an operation.
void unbind(json& button, const std::string& op) {
    // A reference into the scene, so the assignment at the end changes the button itself.
    json& bindings = button["button"]["onClick"];
    // The bindings to keep are gathered in a new array, which avoids erasing from the one being
    // looped over. They keep their order but may move to lower indexes.
    json kept = json::array();
    for (const json& b : bindings) {
        // Only the operation's name is compared, so bindings to it on other targets or classes go
        // as well. A binding without an op is kept.
        if (b.value("op", "") != op) {
            kept.push_back(b);
        }
    }
    bindings = kept;
}

// The done button's one binding starts the entry curtain's animation (through StarAnime on
// Logic), whose events hide the cover, ask for an advert and hide the curtain.
void doneStartsTheCurtain(json& scene) {
    // Appended at the end, so the scripts already on Logic keep their indexes. The field names the
    // object whose animation is started.
    objectAt(scene, "Logic")["scripts"].push_back(
        json::parse(R"({"class": "StarAnime", "fields": {"goanime": "Transition"}})"));
    // Replaces the whole list, which removes the shipped way on; the animation is then the only
    // thing that can lead further.
    objectAt(scene, "Dressing/Done")["button"]["onClick"] =
        json::parse(R"([{"target": "Logic", "class": "StarAnime", "op": "StartAnime1"}])");
}

// Faults in finishing a level are mostly reported on Logic, which holds the level's script, and
// not on the button that was edited. The class in the line need not match the scene's number:
// Level3 is run by OperationLevel22. An empty list means that the edited scene must still check
// clean.
INSTANTIATE_TEST_SUITE_P(
    Check, EditedShippedScene,
    testing::Values(
        SceneEdit{"ConfirmButtonUnbound",
                  "Level2",
                  [](const ShippedCopy& c) {
                      // Takes away the binding that makes the done button appear and leaves the
                      // done button itself as shipped.
                      c.edit("Level2",
                             [](json& s) { unbind(objectAt(s, "Dressing/Confirm"), "showdone"); });
                  },
                  {"scenes/Level2.json: Logic: OperationLevel2: no active, interactable button is "
                   "bound to showbuttonDone.showdone, so the done button can never show"}},
        SceneEdit{"ConfirmButtonNotInteractable",
                  "Level3",
                  [](const ShippedCopy& c) {
                      // The binding to showdone stays in place here. A button that cannot be
                      // pressed counts the same as one that is not bound, hence the same wording
                      // as in the case before.
                      c.edit("Level3", [](json& s) {
                          objectAt(s, "Dressing/Confirm")["button"]["interactable"] = false;
                      });
                  },
                  {"scenes/Level3.json: Logic: OperationLevel22: no active, interactable button "
                   "is bound to showbuttonDone.showdone, so the done button can never show"}},
        SceneEdit{"DoneButtonBoundToNothing",
                  "Level1",
                  [](const ShippedCopy& c) {
                      // With no binding left the line says "bound to nothing"; the cases below
                      // keep some binding and get "leads nowhere" instead.
                      c.edit("Level1", [](json& s) {
                          objectAt(s, "Makeup/Done")["button"]["onClick"] = json::array();
                      });
                  },
                  {"scenes/Level1.json: Logic: OperationLevel1.buttondone: the done button "
                   "\"Makeup/Done\" is bound to nothing, so the level cannot be finished"}},
        // A done button leads on when a binding loads a scene or shows a panel (the show stage)
        // with a button that does.
        SceneEdit{"DoneButtonOnlyPlaysASound",
                  "Level2",
                  [](const ShippedCopy& c) {
                      // Other bindings remain on the button, so it is not empty, but none of them
                      // reaches a scene load.
                      c.edit("Level2",
                             [](json& s) { unbind(objectAt(s, "Dressing/Done"), "SHowcanave22"); });
                  },
                  {"scenes/Level2.json: Logic: OperationLevel2.buttondone: the done button "
                   "\"Dressing/Done\" leads nowhere: no binding loads a scene, or shows a panel "
                   "or starts an animation that leads to one, so the level cannot be finished"}},
        SceneEdit{"DoneButtonShowsAPanelWithoutAWayOn",
                  "Level3",
                  [](const ShippedCopy& c) {
                      c.edit("Level3", [](json& s) {
                          // Finds the script by its class, so the case does not depend on its
                          // place in the list. Were it gone, nothing would change and the expected
                          // line would be absent.
                          for (json& script : objectAt(s, "Logic")["scripts"]) {
                              if (script["class"] == "showcanave2") {
                                  // An object that does exist, so the reference itself is no
                                  // problem; what is missing is a button on it that leads on.
                                  script["fields"]["GMobject2"] = "Show/Flash";
                              }
                          }
                      });
                  },
                  {"scenes/Level3.json: Logic: OperationLevel22.buttondone: the done button "
                   "\"Dressing/Done\" leads nowhere: no binding loads a scene, or shows a panel "
                   "or starts an animation that leads to one, so the level cannot be finished"}},
        SceneEdit{"ShowStageWhoseNextButtonIsHidden",
                  "Level1",
                  [](const ShippedCopy& c) {
                      // Only the active flag changes. The button keeps its binding, so this shows
                      // that a hidden button is not counted as a way on.
                      c.edit("Level1",
                             [](json& s) { objectAt(s, "Result/Next")["active"] = false; });
                  },
                  {"scenes/Level1.json: Logic: OperationLevel1.buttondone: the done button "
                   "\"Makeup/Done\" leads nowhere: no binding loads a scene, or shows a panel "
                   "or starts an animation that leads to one, so the level cannot be finished"}},
        // The show stage's button shows the show stage again: looked into once, it leads
        // nowhere (and check ends).
        SceneEdit{
            "ShowStageThatShowsItself",
            "Level3",
            [](const ShippedCopy& c) {
                c.edit("Level3", [](json& s) {
                    // The done button keeps its shipped binding, so the search goes from it to the
                    // stage, to Next, and back to that same stage.
                    objectAt(s, "Show/Next")["button"]["onClick"] = json::parse(
                        R"([{"target": "Logic", "class": "showcanave2", "op": "SHowcanave22"}])");
                });
            },
            {"scenes/Level3.json: Logic: OperationLevel22.buttondone: the done button "
             "\"Dressing/Done\" leads nowhere: no binding loads a scene, or shows a panel "
             "or starts an animation that leads to one, so the level cannot be finished"}},
        // A done button that starts an animation leads on when an event of its clips does.
        SceneEdit{"DoneButtonStartsAnAnimationThatLeadsNowhere",
                  "Level2",
                  [](const ShippedCopy& c) {
                      // The curtain keeps its shipped events, none of which loads a scene. The
                      // next case differs by a single added event and is accepted.
                      c.edit("Level2", [](json& s) { doneStartsTheCurtain(s); });
                  },
                  {"scenes/Level2.json: Logic: OperationLevel2.buttondone: the done button "
                   "\"Dressing/Done\" leads nowhere: no binding loads a scene, or shows a panel "
                   "or starts an animation that leads to one, so the level cannot be finished"}},
        SceneEdit{"DoneButtonStartsAnAnimationWhoseEventLoadsTheMap",
                  "Level2",
                  [](const ShippedCopy& c) {
                      c.edit("Level2", [](json& s) {
                          // Comes first so that the done button depends on the curtain; the event
                          // added next is then its only way on.
                          doneStartsTheCurtain(s);
                          // Appends to the shipped events of the first state's clip. The empty
                          // expected list also requires the new event itself to be valid: its
                          // target, class and operation must all be found.
                          objectAt(s, "Transition")["animator"]["states"][0]["clip"]["events"]
                              .push_back(json::parse(R"({"time": 0.9, "target": "Logic",
                                  "class": "Scenescripte", "op": "ToMenuLevel2"})"));
                      });
                  },
                  {}},
        SceneEdit{
            "DoneButtonThatLoadsTheMapLeadsOn",
            "Level4",
            [](const ShippedCopy& c) {
                // The shortest way on: the done button loads a scene directly, with no panel or
                // animation between.
                c.edit("Level4", [](json& s) {
                    objectAt(s, "Dressing/Done")["button"]["onClick"] = json::parse(
                        R"([{"target": "Logic", "class": "Scenescripte", "op": "ToMenuLevel4"}])");
                });
            },
            {}},
        SceneEdit{"NoActiveTapPanel",
                  "Level1",
                  [](const ShippedCopy& c) {
                      // Only the parent is switched off and the panels below it keep their own
                      // flags, so a panel counts as active only when the objects above it are
                      // active too.
                      c.edit("Level1",
                             [](json& s) { objectAt(s, "Makeup/Tabs")["active"] = false; });
                  },
                  {"scenes/Level1.json: Logic: OperationLevel1: no active tap panel (Buttonpanel) "
                   "with a 2D collider counts towards the done button, so it can never show"}},
        SceneEdit{"TapPanelColliderWithoutArea",
                  "Level1",
                  [](const ShippedCopy& c) {
                      c.edit("Level1", [](json& s) {
                          // The sides give 0 x 122 = 0, so there is a collider but nothing to hit.
                          // The line names this one panel, and no line about the done button is
                          // expected beside it.
                          objectAt(s, "Makeup/Tabs/Tab_lips")["collider"]["box"] = {0, 122};
                      });
                  },
                  {"scenes/Level1.json: Makeup/Tabs/Tab_lips: Buttonpanel.gamecollider: the 2D "
                   "collider on \"Makeup/Tabs/Tab_lips\" has no area, so no tap can hit it"}},
        SceneEdit{"MapLevelButtonUnbound",
                  "Menu",
                  [](const ShippedCopy& c) {
                      // The report rests on comparison: Level1, a sibling under Map, has a binding
                      // and this button has none.
                      c.edit("Menu", [](json& s) {
                          objectAt(s, "Map/Level3")["button"]["onClick"] = json::array();
                      });
                  },
                  {"scenes/Menu.json: Map/Level3: button.onClick: bound to nothing, unlike "
                   "\"Map/Level1\" beside it, so a tap on it does nothing"}},
        SceneEdit{"MapStartButtonUnbound",
                  "Menu",
                  [](const ShippedCopy& c) {
                      // The same comparison among objects at the top level of the scene, where
                      // Start and Back have no parent in common but the scene.
                      c.edit("Menu", [](json& s) {
                          objectAt(s, "Start")["button"]["onClick"] = json::array();
                      });
                  },
                  {"scenes/Menu.json: Start: button.onClick: bound to nothing, unlike "
                   "\"Back\" beside it, so a tap on it does nothing"}},
        // Did you mean: the nearest known name, for classes, fields, operations, sounds and
        // scenes.
        SceneEdit{"ClassTypo",
                  "Title",
                  [](const ShippedCopy& c) {
                      c.edit("Title", [](json& s) {
                          // One letter short of the real name. Only the unknown class is expected,
                          // with no further lines about what the script would have provided.
                          objectAt(s, "Logic")["scripts"][0]["class"] = "Scenescript";
                      });
                  },
                  {"scenes/Title.json: Logic: scripts[0].class: unknown script class "
                   "\"Scenescript\"; did you mean \"Scenescripte\"?"}},
        SceneEdit{"FieldTypo",
                  "Level2",
                  [](const ShippedCopy& c) {
                      c.edit("Level2", [](json& s) {
                          json& fields = objectAt(s, "Logic")["scripts"][0]["fields"];
                          // The value is copied under the misspelt key before the right one is
                          // erased, since JSON keys cannot be renamed in place. The field now
                          // missing adds no "left unset" line of its own; the unknown one is
                          // reported alone.
                          fields["buttondon"] = fields["buttondone"];
                          fields.erase("buttondone");
                      });
                  },
                  {"scenes/Level2.json: Logic: OperationLevel2.buttondon: unknown field of "
                   "OperationLevel2; did you mean \"buttondone\"?"}},
        SceneEdit{"OperationTypo",
                  "Level2",
                  [](const ShippedCopy& c) {
                      c.edit("Level2", [](json& s) {
                          // Differs from the real name only in the case of one letter: names are
                          // matched exactly, and the suggestion bridges the difference.
                          objectAt(s, "Home")["button"]["onClick"][0]["op"] = "toMenu";
                      });
                  },
                  {"scenes/Level2.json: Home: button.onClick[0].op: Scenescripte has no "
                   "operation \"toMenu\"; did you mean \"ToMenu\"?"}},
        SceneEdit{"SoundEntryTypo",
                  "Level2",
                  [](const ShippedCopy& c) {
                      c.edit("Level2", [](json& s) {
                          // The entry at index 1 is the one scripts play as "click". The
                          // suggestion runs the other way round from the cases above: the script's
                          // name is taken as right and the nearest entry in the file, "clik", is
                          // offered.
                          objectAt(s, "Audio")["scripts"][0]["fields"]["sounds"][1]["name"] =
                              "clik";
                      });
                  },
                  {"scenes/Level2.json: Audio: audiomanager.sounds: no entry \"click\", which "
                   "OperationLevel2 on \"Logic\" plays; did you mean \"clik\"?"}},
        SceneEdit{"SceneFileTypo",
                  "Title",
                  [](const ShippedCopy& c) {
                      // Title.json itself is untouched. Its script still loads "Main2", and the
                      // suggestion comes from the scene files that are there, so renaming one is
                      // enough to cause the problem.
                      fs::rename(c.folder.root() / "scenes/Main2.json",
                                 c.folder.root() / "scenes/Main3.json");
                  },
                  {"scenes/Title.json: Logic: Scenescripte: loads \"Main2\", which no scene file "
                   "provides; did you mean \"Main3\"?"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
