// The one call validator that button bindings, clip events, scenario steps and
// Engine::callOperation share: each fault, the field it blames, and its message.
#include "platform/core/CallCheck.h"

#include "platform/core/SceneObject.h"
#include "platform/core/ScriptRegistry.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestRegistry.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of calls through engine::checkCall and compares the fault, the blamed field, the
// message and valid() with what each row expects. Two script classes are registered, one with
// operations and one with none, and each row builds a fresh object holding one of them. The last
// two tests pass no target at all, then go through the engine's own entry points with a real
// scene. There the operations append to a static list, which shows whether a refused call ran
// anyway.
class Door : public engine::Script {
  public:
    // Static, so a test can read it without reaching the instance that the engine made from the
    // scene. It outlives each test, so a test clears it before relying on it.
    static inline std::vector<std::string> calls;
    void open() { calls.push_back("open"); }
    void openBy(int n) { calls.push_back("openBy " + std::to_string(n)); }
    static void describe(engine::ClassBuilder<Door>& c) {
        // The kind of registration decides what the check expects: `open` given 1 is
        // ArgumentRefused, `openBy` given nothing is ArgumentMissing.
        c.op("open", &Door::open).opInt("openBy", &Door::openBy);
    }
};

class Window : public engine::Script {
  public:
    // Registers no operations, since it only has to be some class other than Door on the target.
    static void describe(engine::ClassBuilder<Window>&) {}
};

const engine::ScriptRegistry& registry() {
    return testing_support::registryOf<Door, Window>({"Door", "Window"});
}

struct CallCase {
    const char* label;
    engine::OperationCall call;
    bool onWindowObject; // the target holds a Window instead of a Door
    // MayLeaveOut forgives only a missing number; one given to an operation that takes none is
    // still refused.
    engine::ArgumentRule rule;
    engine::CallFault fault;
    const char* field;
    const char* message;
};

class CallCheckTest : public testing::TestWithParam<CallCase> {};

TEST_P(CallCheckTest, NamesTheFaultItsFieldAndWhatItExpected) {
    const CallCase& c = GetParam();
    engine::SceneObject door("Hall");
    // The result of find is dereferenced unchecked, so both names must stay registered in
    // registry().
    door.addScript(registry().create(*registry().find(c.onWindowObject ? "Window" : "Door")));
    const engine::CallCheck checked = engine::checkCall(registry(), c.call, &door, c.rule);
    EXPECT_EQ(checked.fault, c.fault) << "expected fault " << static_cast<int>(c.fault) << ", got "
                                      << static_cast<int>(checked.fault);
    // Compares characters, not pointers, and tells null from "": a valid call must give an empty
    // field name, not a null one.
    EXPECT_STREQ(checked.field(), c.field);
    EXPECT_EQ(checked.message, c.message);
    EXPECT_EQ(checked.valid(), c.fault == engine::CallFault::None);
}

using engine::ArgumentRule;
using engine::CallFault;

INSTANTIATE_TEST_SUITE_P(
    Calls, CallCheckTest,
    testing::Values(
        CallCase{
            "valid", {"Door", "open", {}}, false, ArgumentRule::Exact, CallFault::None, "", ""},
        CallCase{"valid with number",
                 {"Door", "openBy", 2},
                 false,
                 ArgumentRule::Exact,
                 CallFault::None,
                 "",
                 ""},
        CallCase{"unknown class",
                 {"Gate", "open", {}},
                 false,
                 ArgumentRule::Exact,
                 CallFault::UnknownClass,
                 "class",
                 "unknown script class \"Gate\""},
        CallCase{"unknown op",
                 {"Door", "shut", {}},
                 false,
                 ArgumentRule::Exact,
                 CallFault::UnknownOperation,
                 "op",
                 "Door has no operation \"shut\""},
        CallCase{"missing number",
                 {"Door", "openBy", {}},
                 false,
                 ArgumentRule::Exact,
                 CallFault::ArgumentMissing,
                 "arg",
                 "Door.openBy takes one whole number"},
        CallCase{"number left out where allowed",
                 {"Door", "openBy", {}},
                 false,
                 ArgumentRule::MayLeaveOut,
                 CallFault::None,
                 "",
                 ""},
        CallCase{"number refused",
                 {"Door", "open", 1},
                 false,
                 ArgumentRule::MayLeaveOut,
                 CallFault::ArgumentRefused,
                 "arg",
                 "Door.open takes no argument"},
        CallCase{"target without the class",
                 {"Door", "open", {}},
                 true,
                 ArgumentRule::Exact,
                 CallFault::TargetLacksClass,
                 "target",
                 "object \"Hall\" holds no Door"}),
    [](const testing::TestParamInfo<CallCase>& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "unknown op"
        // becomes unknown_op. Labels must still differ after that replacement.
        std::string name;
        for (const char* c = info.param.label; *c; ++c) {
            // The cast matters because isalnum is undefined for a negative char.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST(CallCheck, ALiveCallChecksEverythingButTheInstance) {
    // With a null target the class, operation and argument are still checked. Leaving out the rule
    // demands the number, as the openBy call below shows.
    EXPECT_TRUE(engine::checkCall(registry(), {"Door", "open", {}}, nullptr).valid());
    EXPECT_EQ(engine::checkCall(registry(), {"Door", "openBy", {}}, nullptr).fault,
              CallFault::ArgumentMissing);
}

// Engine::callOperation, which buttons and clip events go through, asks the same guard: a call
// whose argument does not fit is refused with an error line instead of run with a made-up 0.
TEST(CallCheck, EngineCallOperationRefusesWhatTheGuardRefuses) {
    Door::calls.clear();
    testing_support::TestEngine game(registry());
    game.loadSceneText(
        "Hall", testing_support::sceneJson(R"({"name": "Hall", "scripts": [{"class": "Door"}]})"));
    engine::SceneObject& hall = *game.object("Hall");
    // Each refusal has its own cause: a number missing, a number too many, and an unknown
    // operation called without naming an object.
    EXPECT_FALSE(game.engine().callOperation(hall, "Door", "openBy", std::nullopt));
    EXPECT_FALSE(game.engine().callOperation(hall, "Door", "open", 3));
    EXPECT_FALSE(game.engine().callLiveOperation("Door", "shut", std::nullopt));
    EXPECT_TRUE(game.engine().callOperation(hall, "Door", "openBy", 2));
    // A single entry proves that the refused calls never reached the script.
    EXPECT_EQ(Door::calls, std::vector<std::string>{"openBy 2"});
    // One line for each refusal, in call order; the accepted call adds none.
    EXPECT_EQ(game.errors(),
              (std::vector<std::string>{
                  "cannot call Door.openBy on \"Hall\": Door.openBy takes one whole number",
                  "cannot call Door.open on \"Hall\": Door.open takes no argument",
                  "cannot call the live Door.shut: Door has no operation \"shut\""}));
}

} // namespace
