// The soak's invariant checks, each shown a game state that breaks it and one that does not.
// The end-to-end runs are in SoakTest.cpp.
#include "app/soak/DoneButtonCheck.h"
#include "app/soak/LoadCheck.h"
#include "app/soak/OutfitRecordCheck.h"
#include "app/soak/ProgressCheck.h"
#include "app/soak/SoakReport.h"
#include "game/GameScripts.h"
#include "game/dressup/OperationLevel1.h"
#include "game/dressup/OperationLevel2.h"
#include "game/flow/OperationMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/systems/StandardSystems.h"
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>

namespace {

using testing_support::gameRegistry;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;

// Keeps only the message of each distinct failure, so an expectation built on it doesn't depend on
// tap, frame, scene or repeat count. Because the list is distinct, a fault reported in several
// frames still compares equal to a single expected text.
std::vector<std::string> failureTexts(const app::SoakReport& report) {
    std::vector<std::string> out;
    for (const auto& f : report.distinctFailures()) {
        out.push_back(f.what);
    }
    return out;
}

// Returns the static flag itself and not a copy, so a test that assigns through the result changes
// what a check reads at its next look. The slot is asked for with a null instance because a static
// belongs to no object. The class and the flag must both be registered, as the lookups are
// dereferenced directly, and a field that is not a bool makes std::get throw.
bool& recordFlag(const std::string& className, const std::string& flag) {
    const engine::FieldSlot slot =
        gameRegistry().find(className)->findStatic(flag)->slot(nullptr, 0);
    return *std::get<bool*>(slot);
}

// ---- SoakReport -----------------------------------------------------------------------------

TEST(SoakReport, ARepeatedFailureCountsButIsListedOnceWhereItWasFirstSeen) {
    app::SoakReport report;
    report.setPlace(3, 10, "Level2");
    report.fail("broken");
    // The second "broken" comes from another place on purpose. It raises the count of the entry
    // made at tap 3 to 2 but must not move it to tap 4. That makes three failures in two entries,
    // and "other", seen once, carries no count in its text.
    report.setPlace(4, 12, "Level2");
    report.fail("broken");
    report.fail("other");
    EXPECT_EQ(report.failures(), 3);
    ASSERT_EQ(report.distinctFailures().size(), 2u);
    EXPECT_EQ(report.distinctFailures()[0].text(),
              "tap 3, frame 10, scene Level2: broken (2 times)");
    EXPECT_EQ(report.distinctFailures()[1].text(), "tap 4, frame 12, scene Level2: other");
}

TEST(SoakReport, TheSummaryLineNamesTapsSeedScenesLoadsAndFailures) {
    app::SoakReport report;
    // Three builds of two names must give 2 scenes visited, as Title counts once. Loads are
    // counted apart from builds, so the single loadMade gives 1, while the taps and the seed are
    // handed to summary by the caller.
    report.sceneBuilt("Title");
    report.sceneBuilt("Menu");
    report.sceneBuilt("Title");
    report.loadMade();
    EXPECT_EQ(report.summary(100000, 7),
              "soak: 100000 taps, seed 7, 2 scenes visited, 1 loads, 0 failures");
}

// ---- OutfitRecordCheck ----------------------------------------------------------------------

TEST(OutfitRecordCheck, WatchesEveryGroupOfTheSixRecords) {
    TestGame game;
    // Eight groups in ActiveLevel1, 2, 4 and 5; seven (no flower) in ActiveLevel3 and 6.
    EXPECT_EQ(app::OutfitRecordCheck(gameRegistry()).groupCount(), 4u * 8 + 2u * 7);
}

TEST(OutfitRecordCheck, TwoTrueFlagsInAGroupFail) {
    TestGame game;
    app::OutfitRecordCheck check(gameRegistry());
    app::SoakReport report;
    // One true flag is the normal state of a dressed group, so this look must pass. The group is
    // what the flag names share before their number, here Dressisactive, and the second flag below
    // breaks the rule by joining the same group.
    recordFlag("ActiveLevel3", "Dressisactive3") = true;
    check.afterFrame(game.engine(), report);
    EXPECT_EQ(report.failures(), 0);
    recordFlag("ActiveLevel3", "Dressisactive5") = true;
    check.afterFrame(game.engine(), report);
    EXPECT_EQ(failureTexts(report),
              std::vector<std::string>{"ActiveLevel3: 2 true flags in group Dressisactive "
                                       "(Dressisactive3, Dressisactive5)"});
}

TEST(OutfitRecordCheck, ARecordedGroupThatLosesItsItemFails) {
    TestGame game;
    app::OutfitRecordCheck check(gameRegistry());
    app::SoakReport report;
    check.afterFrame(game.engine(), report); // never recorded: all false is fine
    // The check remembers between looks that a group has held an item. The look after this line is
    // what makes the group recorded; without it the cleared group at the end would pass as never
    // recorded.
    recordFlag("ActiveLevel1", "flowerisactive2") = true;
    check.afterFrame(game.engine(), report);
    // Both writes fall between two looks, so the check sees the item go from 2 to 0 and never sees
    // the group empty. A look between them would already report a failure.
    recordFlag("ActiveLevel1", "flowerisactive2") = false;
    recordFlag("ActiveLevel1", "flowerisactive0") = true; // moved: fine
    check.afterFrame(game.engine(), report);
    EXPECT_EQ(report.failures(), 0);
    recordFlag("ActiveLevel1", "flowerisactive0") = false;
    check.afterFrame(game.engine(), report);
    EXPECT_EQ(failureTexts(report),
              std::vector<std::string>{
                  "ActiveLevel1: group flowerisactive was recorded and now has no true flag"});
}

// ---- ProgressCheck --------------------------------------------------------------------------

TEST(ProgressCheck, TrmenuMayOnlyGrow) {
    TestGame game;
    app::ProgressCheck check(gameRegistry());
    app::SoakReport report;
    // The first look gives the check the value that later looks are compared with. Writing 2 again
    // shows that standing still is allowed, and the drop to 1 is then reported against the 2 of
    // the look before.
    game::OperationMenu::trmenu = 2;
    check.afterFrame(game.engine(), report);
    game::OperationMenu::trmenu = 2;
    check.afterFrame(game.engine(), report);
    EXPECT_EQ(report.failures(), 0);
    game::OperationMenu::trmenu = 1;
    check.afterFrame(game.engine(), report);
    EXPECT_EQ(failureTexts(report),
              std::vector<std::string>{"OperationMenu.trmenu went down from 2 to 1"});
}

TEST(ProgressCheck, ReplayOnceTrueStaysTrue) {
    TestGame game;
    app::ProgressCheck check(gameRegistry());
    app::SoakReport report;
    game::OperationMenu::replay = true;
    // The check has to see the flag true once before false counts as going back. Without this look
    // the test would only show a flag that was false throughout.
    check.afterFrame(game.engine(), report);
    EXPECT_EQ(report.failures(), 0);
    game::OperationMenu::replay = false;
    check.afterFrame(game.engine(), report);
    EXPECT_EQ(failureTexts(report),
              std::vector<std::string>{"OperationMenu.replay went back to false"});
}

// ---- DoneButtonCheck ------------------------------------------------------------------------

const std::string kDone =
    R"({"name": "Done", "active": false, "size": [100, 100], "button": {"onClick": [{"target": "Logic", "class": "Scenescripte", "op": "ToMenu"}]}})";

// Builds a dress-up level in which Logic carries the gate, the confirm script and the scene
// script, so the onClick bindings of both buttons have their target there. Each argument can break
// one link: an empty confirm leaves that button out, another done replaces the button, and "{}" as
// gateFields leaves buttondone unset.
std::string dressupScene(const std::string& confirm, const std::string& done = kDone,
                         const std::string& gateFields = R"({"buttondone": "Done"})") {
    // The comma travels with the confirm object, so leaving that object out doesn't end the list
    // in a stray comma and make the JSON invalid.
    return sceneJson(registryObject() +
                     R"(, {"name": "Logic", "scripts": [{"class": "OperationLevel2", "fields": )" +
                     gateFields +
                     R"(}, {"class": "showbuttonDone"}, {"class": "Scenescripte"}]}, )" + done +
                     (confirm.empty() ? "" : ", " + confirm));
}

// The make-up counterpart of dressupScene: the gate is OperationLevel1, and what must be reachable
// is a tap panel instead of a confirm button. An empty panel is left out together with its comma.
std::string makeupScene(const std::string& panel) {
    return sceneJson(registryObject() + R"(, {"name": "Camera", "camera": {"main": true}},
        {"name": "Logic", "scripts": [{"class": "OperationLevel1", "fields": {"buttondone": "Done"}}, {"class": "Scenescripte"}]}, )" +
                     kDone + (panel.empty() ? "" : ", " + panel));
}

// The binding to showbuttonDone.showdone is what the check looks for. The cases below reuse this
// object as it stands, nest it in an inactive parent, or replace it with one that is not
// interactable.
const std::string kConfirm =
    R"({"name": "Confirm", "position": [0, 300], "size": [100, 100], "button": {"onClick": [{"target": "Logic", "class": "showbuttonDone", "op": "showdone"}]}})";

// One scene and the exact failure it must cause. The label is only for the test output.
struct GateCase {
    const char* what;
    std::string scene;
    std::string failure; // "" for none
};

// GoogleTest finds this function through the namespace of GateCase, so the two must stay together.
// Without it a failing case would be printed as raw bytes instead of its label.
void PrintTo(const GateCase& c, std::ostream* out) {
    *out << c.what;
}

class DoneButtonReachable : public testing::TestWithParam<GateCase> {};

TEST_P(DoneButtonReachable, FailsOnlyWhenNoTapCanBringTheDoneButton) {
    TestGame game;
    game.loadSceneText("Level", GetParam().scene);
    app::DoneButtonCheck check(gameRegistry());
    app::SoakReport report;
    // A frame is played before each look, and three looks show that a good scene stays free of
    // failures while a broken one adds no second, different text.
    for (int i = 0; i < 3; ++i) {
        game.frames(1);
        check.afterFrame(game.engine(), report);
    }
    // An empty text has to become an empty list, because a list holding one empty string would not
    // equal the list of a clean report.
    const std::vector<std::string> expected = GetParam().failure.empty()
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{GetParam().failure};
    EXPECT_EQ(failureTexts(report), expected);
}

// The first five cases are dress-up scenes and the last three make-up scenes. Each group opens
// with a scene that passes, and the failing ones depart from it in a single point, so the expected
// text can be traced to that point.
INSTANTIATE_TEST_SUITE_P(
    Gates, DoneButtonReachable,
    testing::Values(
        GateCase{"a confirm button", dressupScene(kConfirm), ""},
        GateCase{"no confirm button", dressupScene(""),
                 "OperationLevel2 on \"Logic\": no active, interactable button is bound to "
                 "showbuttonDone.showdone, so its done button can never appear"},
        GateCase{
            "a confirm button that takes no tap",
            dressupScene(
                R"({"name": "Confirm", "size": [100, 100], "button": {"interactable": false, "onClick": [{"target": "Logic", "class": "showbuttonDone", "op": "showdone"}]}})"),
            "OperationLevel2 on \"Logic\": no active, interactable button is bound to "
            "showbuttonDone.showdone, so its done button can never appear"},
        GateCase{
            "a confirm button in a hidden panel",
            dressupScene(R"({"name": "Panel", "active": false, "children": [)" + kConfirm + "]}"),
            "OperationLevel2 on \"Logic\": no active, interactable button is bound to "
            "showbuttonDone.showdone, so its done button can never appear"},
        GateCase{"no done button", dressupScene(kConfirm, kDone, "{}"),
                 "OperationLevel2 on \"Logic\": buttondone is unset, so no done button can "
                 "appear"},
        GateCase{"a tap panel", makeupScene(R"({"name": "Panel", "collider": {"box": [100, 100]},
                  "scripts": [{"class": "Buttonpanel", "fields": {"gamecollider": "Panel"}}]})"),
                 ""},
        GateCase{"no tap panel", makeupScene(""),
                 "OperationLevel1 on \"Logic\": no live tap panel (Buttonpanel with its "
                 "collider) counts, so its done button can never appear"},
        GateCase{"a tap panel without its collider",
                 makeupScene(R"({"name": "Panel", "scripts": [{"class": "Buttonpanel"}]})"),
                 "OperationLevel1 on \"Logic\": no live tap panel (Buttonpanel with its "
                 "collider) counts, so its done button can never appear"}),
    [](const testing::TestParamInfo<GateCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and the labels
        // contain spaces, so the index is used. Counting starts at 0: case3 is the confirm button
        // in a hidden panel.
        return "case" + std::to_string(info.index);
    });

TEST(DoneButtonCheck, AShownDoneButtonMustTakeATap) {
    TestGame game;
    game.loadSceneText(
        "Level",
        dressupScene(kConfirm, R"({"name": "Done", "active": false, "button": {"onClick": []}})"));
    app::DoneButtonCheck check(gameRegistry());
    app::SoakReport report;
    game.frames(1);
    // Writing the threshold value stands in for five presses of the confirm button. The frame that
    // follows lets the gate react and show Done, and only then can the check find a shown button
    // with an empty onClick list.
    game::OperationLevel2::ShowButtondone = 5;
    game.frames(1);
    check.afterFrame(game.engine(), report);
    EXPECT_EQ(failureTexts(report),
              std::vector<std::string>{"OperationLevel2 on \"Logic\": the done button \"Done\" "
                                       "was shown but is bound to nothing"});
}

TEST(DoneButtonCheck, ANegativeCounterFails) {
    TestGame game;
    game.loadSceneText("Level", dressupScene(kConfirm));
    app::DoneButtonCheck check(gameRegistry());
    app::SoakReport report;
    game.frames(1);
    // No frame is played between this write and the look, so the check reads exactly -1 and no
    // script can change it first.
    game::OperationLevel2::ShowButtondone = -1;
    check.afterFrame(game.engine(), report);
    EXPECT_EQ(failureTexts(report),
              std::vector<std::string>{"OperationLevel2.ShowButtondone is negative (-1)"});
}

TEST(DoneButtonCheck, AVisitCountsWhetherItsDoneButtonWasShown) {
    TestGame game;
    game.loadSceneText("Level", dressupScene(kConfirm));
    app::DoneButtonCheck check(gameRegistry());
    app::SoakReport report;
    game.frames(1);
    check.afterFrame(game.engine(), report);
    // The operation is called directly, without a tap, and each press gets its own frame and look.
    // The fifth press brings the gate to its threshold of 5, so Done appears within this visit.
    for (int press = 0; press < 5; ++press) {
        game.engine().callLiveOperation("showbuttonDone", "showdone", std::nullopt);
        game.frames(1);
        check.afterFrame(game.engine(), report);
    }
    // The scene is never left in this test, so finish is called before the visit totals are read.
    // Six looks at the same scene must still make one visit.
    check.finish(game.engine(), report);
    EXPECT_EQ(report.failures(), 0);
    EXPECT_EQ(report.gatedVisits(), 1);
    EXPECT_EQ(report.doneShownVisits(), 1);
}

// A gate that never tests its counter: what a broken OperationLevel2 would be.
class DeafGate : public engine::Script {
  public:
    // The check finds this counter through the registry by class and field name, so the name has
    // to match that of the real gate.
    static inline int ShowButtondone = 0;
    engine::SceneObject* buttondone = nullptr;

    // The registered names are the contract: the scene text fills "buttondone" with the object
    // Done, and the check reads "ShowButtondone". Renaming either one breaks the link to the scene
    // or to the check.
    static void describe(engine::ClassBuilder<DeafGate>& c) {
        c.field("buttondone", &DeafGate::buttondone)
            .staticField("ShowButtondone", &DeafGate::ShowButtondone);
    }
};

TEST(DoneButtonCheck, ACounterLeftAtTheThresholdForTwoFramesFails) {
    engine::ScriptRegistry registry;
    game::registerGameScripts(registry);
    // Must come after registerGameScripts, so that this class takes the place of the game's own
    // OperationLevel2. The registry is local to the test, which keeps the replacement out of the
    // shared one, and it is also why the engine is put together by hand here.
    registry.add<DeafGate>("OperationLevel2");
    registry.resetProcessState();
    engine::log::setEcho(false);
    engine::Engine engine(registry, testing_support::fixtureAssets(), engine::standardSystems());
    std::vector<engine::LoadProblem> problems;
    engine.setScene("Level",
                    engine::SceneLoader(registry, engine.assets(), engine::standardPartReaders())
                        .loadSceneText("Level", dressupScene(kConfirm), problems));
    // A scene that loaded with problems could fail the check for another reason, so the test goes
    // no further in that case.
    ASSERT_TRUE(problems.empty());
    engine::HeadlessRunner runner(engine);
    app::DoneButtonCheck check(registry);
    app::SoakReport report;
    runner.frames(1);
    // Look one finds 5 with Done hidden and reports nothing. After one more frame look two finds
    // the same, and that is the failure. A gate that works would have shown the button in the
    // frame between them.
    DeafGate::ShowButtondone = 5;
    check.afterFrame(engine, report); // one frame at the threshold: a tap panel may be late
    EXPECT_EQ(report.failures(), 0);
    runner.frames(1);
    check.afterFrame(engine, report);
    EXPECT_EQ(failureTexts(report),
              std::vector<std::string>{"OperationLevel2.ShowButtondone stood at 5 (threshold 5) "
                                       "for two frames and the done button \"Done\" is still "
                                       "hidden"});
    // The counter is static and outlives the engine, so the 5 would otherwise still stand for
    // whatever runs later in the same process.
    registry.resetProcessState();
}

// ---- LoadCheck ------------------------------------------------------------------------------

engine::AssetPaths soakFixtures() {
    // The game and the check are given the same folder, because the check compares the live
    // objects with what the scene file builds.
    return testing_support::fixtureAssets("soak-assets");
}

// Hands the engine's loads to the check; `meddle` runs after a load, before the check looks.
class LoadWatch : public engine::FrameSystem {
  public:
    // Only references are kept, so the check and the report must outlive the watch. The tests
    // declare them before it for that reason.
    LoadWatch(app::LoadCheck& check, app::SoakReport& report) : check_(check), report_(report) {}
    void sceneUnloading(engine::Engine& engine) override { check_.sceneUnloading(engine, report_); }
    void sceneLoaded(engine::Engine& engine) override {
        // Calling an empty std::function throws, and the test of clean loads sets none.
        if (meddle) {
            meddle(engine);
        }
        check_.sceneLoaded(engine, report_);
    }
    std::function<void(engine::Engine&)> meddle;

  private:
    app::LoadCheck& check_;
    app::SoakReport& report_;
};

TEST(LoadCheck, LoadsThatKeepOnlyTheSurvivingObjectPass) {
    TestGame game(soakFixtures());
    app::LoadCheck check(gameRegistry(), soakFixtures());
    app::SoakReport report;
    LoadWatch watch(check, report);
    // Added before the first load, so the check also follows the load of Title and knows what was
    // there before Menu.
    game.engine().addSystem(watch);
    game.loadScene("Title"); // its analytics object survives every later load
    game.frames(1);
    for (const char* scene : {"Menu", "Level1", "Menu"}) {
        // The request alone changes nothing yet; the load happens in the frame played after it.
        // Menu comes up twice, the second time from Level1, so a return to a known scene is
        // covered as well.
        game.engine().requestLoad(scene);
        game.frames(1);
    }
    // Shows that the survivor is really there. If it had been destroyed, the loads would pass
    // without testing that a surviving object is allowed.
    EXPECT_NE(game.engine().find("Analytics"), nullptr);
    EXPECT_EQ(game.engine().sceneName(), "Menu");
    // Comparing the texts and not just a count makes a failing run print what went wrong.
    EXPECT_EQ(failureTexts(report), std::vector<std::string>{});
    // The watch is declared after the game and so is destroyed first. Taking it out here keeps the
    // engine from holding a system that no longer exists.
    game.engine().removeSystem(watch);
}

TEST(LoadCheck, AnObjectLeftOverFromTheSceneBeforeFails) {
    TestGame game(soakFixtures());
    app::LoadCheck check(gameRegistry(), soakFixtures());
    app::SoakReport report;
    LoadWatch watch(check, report);
    game.engine().addSystem(watch);
    game.loadScene("Title");
    game.frames(1);
    // Stands in for an engine that forgot to destroy one object of the scene it left.
    engine::SceneObject leftOver("Play");
    // Set only after Title has loaded, so the load of Menu is the only one that gains an object.
    // The copy is made before the check counts, which gives exactly the 1 object too many in the
    // expected text. The lambda refers to the local leftOver, so no load may run after the test
    // body ends.
    watch.meddle = [&](engine::Engine& engine) { engine.instantiate(leftOver, {}); };
    game.engine().requestLoad("Menu");
    game.frames(1);
    EXPECT_EQ(failureTexts(report),
              std::vector<std::string>{"after loading \"Menu\" from \"Title\" the engine holds 1 "
                                       "objects more than the scene file builds: objects of the "
                                       "left scene are alive"});
    game.engine().removeSystem(watch);
}

} // namespace
