// Show, hide and animation triggers: each sets its one object's own flag or its controller's
// "istrue", whatever the state was; repeating changes nothing further.
#include "platform/fx/Animator.h"
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>

namespace {

using testing_support::sceneJson;
using testing_support::TestGame;

// One script operation to test. className and field are pasted into the scene's JSON, className
// and op are handed to callOperation, so all three are matched as text at run time and a
// misspelling fails the test, not the build.
struct FlagCase {
    const char* className;
    const char* op;
    const char* field;
    bool result; // the target's own flag afterwards
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the same namespace as
// FlagCase; a failing case then prints as "ShowObject.showobject1" and not as raw bytes.
void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << c.className << "." << c.op;
}

// The parameter is a tuple because testing::Combine produces tuples: the operation, then the
// target's own flag before the call.
class ShowHide : public testing::TestWithParam<std::tuple<FlagCase, bool>> {};

// A target under a parent, and the script on its own object pointing at the target.
std::string showHideScene(const FlagCase& c, bool targetActive, bool parentActive) {
    // The pieces join into one JSON text. For ShowObject the script's fields come out as
    // {"object1": "Parent/Target"}, a path through the parent, which has to keep matching the two
    // names written here.
    return sceneJson(std::string(R"({"name": "Parent", "active": )") +
                     (parentActive ? "true" : "false") +
                     R"(, "children": [{"name": "Target", "active": )" +
                     (targetActive ? "true" : "false") + R"(}]},
        {"name": "Trigger", "scripts": [{"class": ")" +
                     c.className + R"(", "fields": {")" + c.field + R"(": "Parent/Target"}}]})");
}

TEST_P(ShowHide, SetsTheOwnFlagWhateverItWasAndRepeatingChangesNothing) {
    // before takes both values for each operation, so every operation runs once from the state it
    // should produce and once from the opposite one.
    const auto& [c, before] = GetParam();
    TestGame game;
    game.loadSceneText("Here", showHideScene(c, before, true));
    game.frames(1);
    // The second call tells setting from toggling: from inactive, a toggle in place of showobject1
    // would give true on the first call and false on the second.
    for (int call = 1; call <= 2; ++call) {
        // The return value only says that the operation was carried out, since it is also true
        // when the reference is unset. The flag check below is what proves the effect, and ASSERT
        // stops the test before it if the call failed.
        ASSERT_TRUE(
            game.engine().callOperation(*game.object("Trigger"), c.className, c.op, std::nullopt));
        EXPECT_EQ(game.object("Parent/Target")->activeSelf(), c.result) << "call " << call;
        // The parent starts active here, so this catches an operation that writes to the wrong
        // object in the hierarchy.
        EXPECT_TRUE(game.object("Parent")->activeSelf());
    }
    EXPECT_TRUE(game.soundsPlayed().empty());
}

TEST_P(ShowHide, UnderAnInactiveParentOnlyTheOwnFlagChanges) {
    const auto& [c, before] = GetParam();
    TestGame game;
    game.loadSceneText("Here", showHideScene(c, before, false));
    game.frames(1);
    game.engine().callOperation(*game.object("Trigger"), c.className, c.op, std::nullopt);
    engine::SceneObject& target = *game.object("Parent/Target");
    // activeSelf is the object's own flag, while activeInHierarchy also depends on its parents.
    // Under the inactive parent the first may turn true and the second must stay false.
    EXPECT_EQ(target.activeSelf(), c.result);
    EXPECT_FALSE(target.activeInHierarchy());
    EXPECT_FALSE(game.object("Parent")->activeSelf());
    // Switching the parent on shows that the flag written while hidden was kept: the target of
    // ShowObject now appears, that of DesactiveObject stays hidden.
    game.object("Parent")->setActive(true);
    EXPECT_EQ(target.activeInHierarchy(), c.result);
}

// Combine pairs the four operations with both starting flags, giving eight tests.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ShowHide,
    testing::Combine(
        testing::Values(FlagCase{"ShowObject", "showobject1", "object1", true},
                        FlagCase{"showobjectMenu", "Showobject", "GMobject", true},
                        FlagCase{"DesactiveObject", "descativeobject1", "object1", false},
                        FlagCase{"desactiveObjectMenu", "descativeobject1", "object1", false}),
        testing::Bool()),
    [](const testing::TestParamInfo<ShowHide::ParamType>& info) {
        // Test names must be unique within the suite, and each class occurs twice, so the starting
        // flag is added, as in ShowObject_FromActive.
        return std::string(std::get<0>(info.param).className) +
               (std::get<1>(info.param) ? "_FromActive" : "_FromInactive");
    });

// No expected value is stored, unlike in FlagCase, because each of these operations must leave
// "istrue" true.
struct AnimationCase {
    const char* className;
    const char* op;
    const char* field;
};

void PrintTo(const AnimationCase& c, std::ostream* out) {
    *out << c.className << "." << c.op;
}

class AnimationTrigger : public testing::TestWithParam<AnimationCase> {};

TEST_P(AnimationTrigger, SetsIstrueOneWay) {
    const AnimationCase& c = GetParam();
    TestGame game;
    // The empty "animator" object gives Star an Animator without declaring any parameter, so the
    // operation itself has to bring "istrue" into being.
    game.loadSceneText("Here", sceneJson(std::string(R"({"name": "Star", "animator": {}},
        {"name": "Trigger", "scripts": [{"class": ")") +
                                         c.className + R"(", "fields": {")" + c.field +
                                         R"(": "Star"}}]})"));
    game.frames(1);
    engine::Animator& animator = *game.object("Star")->part<engine::Animator>();
    // Checked before the first call, so that a true value later can only come from the operation.
    EXPECT_FALSE(animator.getBool("istrue"));
    for (int call = 1; call <= 2; ++call) {
        ASSERT_TRUE(
            game.engine().callOperation(*game.object("Trigger"), c.className, c.op, std::nullopt));
        EXPECT_TRUE(animator.getBool("istrue")) << "call " << call;
        // Running frames between the calls shows that "istrue" stays set and is not used up by an
        // update, as a one-shot trigger would be.
        game.frames(3);
        EXPECT_TRUE(animator.getBool("istrue")) << "frames after call " << call;
    }
    // Two calls must share one parameter; an operation that also set a differently named one would
    // make the count 2.
    EXPECT_EQ(animator.parameters().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Scripts, AnimationTrigger,
                         testing::Values(AnimationCase{"StarAnimation", "StartAnime", "goanime"},
                                         AnimationCase{"StarAnime", "StartAnime1", "goanime"},
                                         AnimationCase{"foranimation", "animestar", "anime"}),
                         [](const testing::TestParamInfo<AnimationCase>& info) {
                             return std::string(info.param.className);
                         });

// Scene data that leaves the reference unset: the operation does nothing and does not crash.
TEST(Triggers, UnsetReferencesAreSkipped) {
    TestGame game;
    // All seven scripts sit on one object and have no "fields", so callOperation has to pick the
    // right one by class name.
    game.loadSceneText("Here", sceneJson(R"({"name": "Trigger", "scripts": [
        {"class": "ShowObject"}, {"class": "showobjectMenu"}, {"class": "DesactiveObject"},
        {"class": "desactiveObjectMenu"}, {"class": "StarAnimation"}, {"class": "StarAnime"},
        {"class": "foranimation"}]})"));
    game.frames(1);
    // Two classes share the operation name descativeobject1, so the class is needed next to the
    // operation. A script added to the scene above needs its own row here to be exercised.
    const std::pair<const char*, const char*> ops[] = {{"ShowObject", "showobject1"},
                                                       {"showobjectMenu", "Showobject"},
                                                       {"DesactiveObject", "descativeobject1"},
                                                       {"desactiveObjectMenu", "descativeobject1"},
                                                       {"StarAnimation", "StartAnime"},
                                                       {"StarAnime", "StartAnime1"},
                                                       {"foranimation", "animestar"}};
    for (const auto& [className, op] : ops) {
        // EXPECT lets the loop go on after a failure, so one run names each class that fails.
        EXPECT_TRUE(
            game.engine().callOperation(*game.object("Trigger"), className, op, std::nullopt))
            << className;
    }
    EXPECT_TRUE(game.errors().empty());
}

} // namespace
