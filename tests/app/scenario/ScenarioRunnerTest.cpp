// The scenario runner: which steps its registry check turns away before anything runs, and
// how a launch starts afresh. The steps themselves run in the scenario files of
// tests/scenarios through `wardrobe run`.
#include "app/scenario/ScenarioRunner.h"

#include "app/scenario/ScenarioParser.h"
#include "game/flow/OperationMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>

namespace {

using app::ScenarioRunner;
using app::Step;
using testing_support::gameRegistry;

// Each test here builds its runner on this same fixture folder.
engine::AssetPaths scenarioFixtures() {
    return testing_support::fixtureAssets("scenario-assets");
}

// The single written step of a line (after the file's own launch).
Step stepOf(const std::string& line) {
    const auto parsed = app::parseScenario("launch\n" + line + "\n");
    // This cannot be an ASSERT, because GoogleTest's fatal checks return without a value and so
    // only compile in void functions. The failure is recorded and the next line returns a default
    // step rather than calling back() on a list that may be empty.
    EXPECT_FALSE(parsed.error) << line;
    return parsed.error ? Step{} : parsed.steps.back();
}

struct Refused {
    const char* line;
    const char* why; // "" for a step that passes the check
};

void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.line;
}

class ScenarioRunnerCheck : public testing::TestWithParam<Refused> {};

// The runner is const and has launched nothing, so each verdict comes from the check alone, with
// no scene running.
TEST_P(ScenarioRunnerCheck, TurnsAwayStepsThatCanNeverRun) {
    engine::log::setEcho(false);
    const ScenarioRunner runner(gameRegistry(), scenarioFixtures());
    const auto why = runner.check(stepOf(GetParam().line));
    // No value means the step passes, which value_or turns into the "" of the table.
    EXPECT_EQ(why.value_or(""), GetParam().why);
}

// The type of the field decides which values fit. An int field takes 1 and 1.0 but not true, a
// float field also takes a whole 1, and an object is compared with a quoted name. Scene names are
// judged by form, so "Anything" passes while "Menu/x" does not.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScenarioRunnerCheck,
    testing::Values(
        Refused{"launch Menu", ""}, Refused{"launch Menu/x", "\"Menu/x\" is not a scene name"},
        Refused{"launch ../Title", "\"../Title\" is not a scene name"},
        Refused{"press Scenescripte.ToMain2", ""},
        Refused{"press Nobody.ToMain2", "no script class \"Nobody\""},
        Refused{"call Scenescripte.ToMain3", "Scenescripte has no operation \"ToMain3\""},
        Refused{"call Scenescripte.ToMain2 1", "Scenescripte.ToMain2 takes no argument"},
        Refused{"press forsceen.ToLevel3", ""}, Refused{"expect OperationMenu.trmenu 1", ""},
        Refused{"expect OperationMenu.trmenu 1.0", ""},
        Refused{"expect OperationMenu.trmenu true", "OperationMenu.trmenu holds int, never true"},
        Refused{"expect OperationMenu.replay \"yes\"",
                "OperationMenu.replay holds bool, never \"yes\""},
        Refused{"expect OperationMenu.colour 1", "OperationMenu has no field \"colour\""},
        Refused{"expect audiomanager.volume1 1", ""},
        Refused{"expect audiomanager.sounds 1", "audiomanager.sounds holds sounds, never 1"},
        Refused{"expect showcanave2.GMobject1 \"Panel1\"", ""},
        Refused{"expect showcanave2.GMobject1 1", "showcanave2.GMobject1 holds object, never 1"},
        Refused{"expect active showcanave2.GMobject1", ""},
        Refused{"expect inactive audiomanager.volume1",
                "audiomanager.volume1 holds float, not an object"},
        Refused{"expect active Nobody.x", "no script class \"Nobody\""},
        Refused{"expect scene Anything", ""}, Refused{"screenshot a.png", ""}),
    testing_support::caseNamedByLine(&Refused::line));

TEST(ScenarioRunner, StepsBeforeALaunchFail) {
    engine::log::setEcho(false);
    ScenarioRunner runner(gameRegistry(), scenarioFixtures());
    // stepOf drops the launch it parses with, so the runner sees only the frames step.
    EXPECT_EQ(runner.run(stepOf("frames 1")).value_or(""),
              "expected a launch before this step, found none");
}

TEST(ScenarioRunner, ALaunchStartsAfreshAsANewProcessWould) {
    engine::log::setEcho(false);
    ScenarioRunner runner(gameRegistry(), scenarioFixtures());
    // An empty result means the step succeeded.
    ASSERT_FALSE(runner.run(stepOf("launch")));
    // A static field outlives a launch within one process, so the second launch has to set it back
    // to 0. The log line below tests the same for the log.
    game::OperationMenu::trmenu = 7;
    engine::log::info("left over");
    ASSERT_FALSE(runner.run(stepOf("launch")));
    ASSERT_NE(runner.engine(), nullptr);
    // The launch itself runs one frame, and the first launch's frame is not added to it.
    EXPECT_EQ(runner.engine()->frameCount(), 1u);
    EXPECT_EQ(game::OperationMenu::trmenu, 0);
    EXPECT_FALSE(engine::log::contains("left over"));
    // A single "music" shows that the sound of the first launch is not carried over.
    EXPECT_EQ(runner.lastSounds(), std::vector<std::string>{"music"});
}

} // namespace
