// Animation controllers at run time: transitions on parameters (the settings panel, one-way
// star animations), clip values with easing and holds, looping, clip events calling their
// operation once at their time, and starting over when the object is shown again.
#include "platform/fx/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/systems/StandardSystems.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestRegistry.h"

#include <gtest/gtest.h>

namespace {

using testing_support::sceneJson;

// Records the operations that clip events call, with the frame they came in.
class Recorder : public engine::Script {
  public:
    // Engine-made scripts are out of the tests' reach, so the list is static and shared by every
    // Recorder. It outlives a single test, which is why SetUp empties it.
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }
    // The frame number is read at the moment of the call, so one string such as "hit@6" proves
    // both that the event fired and when.
    void hit() { calls().push_back("hit@" + std::to_string(engine().frameCount())); }
    void hitWith(int n) {
        calls().push_back("hit" + std::to_string(n) + "@" + std::to_string(engine().frameCount()));
    }
    static void describe(engine::ClassBuilder<Recorder>& c) {
        // These names are what the "op" fields in the scene JSON refer to. op takes no argument
        // and opInt takes one int, and the scene loader checks an event's "arg" against that
        // difference.
        c.op("hit", &Recorder::hit).opInt("hitWith", &Recorder::hitWith);
    }
};

// Serves both the fixture's engine and the separate loader in EventProblemsAreProblemsOfTheLoad,
// so both know the same class and operations.
const engine::ScriptRegistry& recorderRegistry() {
    return testing_support::registryOf<Recorder>({"Recorder"});
}

class AnimatorTest : public testing::Test {
  protected:
    // gtest constructs the fixture, engine included, before SetUp runs, so clearing here also
    // drops log lines written while the engine was being built. Tests that expect an empty log
    // depend on it.
    void SetUp() override {
        Recorder::calls().clear();
        engine::log::clear();
        engine::log::setEcho(false);
    }
    // Builds a scene of objects (JSON text) with a Recorder on "Logic".
    void build(const std::string& objects) {
        game.setTracing(true); // the tests count state entries
        // Logic comes first and is followed by a comma, so the objects text must hold at least one
        // JSON object, with further ones separated by commas.
        testing_support::setSceneText(
            game, "Anim",
            sceneJson(R"({"name": "Logic", "scripts": [{"class": "Recorder"}]}, )" + objects));
    }
    // Time advances by exactly kFrame per call, independent of the wall clock, so frame counts
    // translate directly into clip times.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game.runFrame(kFrame);
        }
    }
    // Paths run from a root object down with slashes, as in "Holder/Fade".
    engine::SceneObject& object(const std::string& path) {
        engine::SceneObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    engine::Animator& animator(const std::string& path) {
        return *object(path).part<engine::Animator>();
    }

    // Clip times in these tests are multiples of this step, so keys and events fall on frames. The
    // frame that enters a state shows it at time 0, so a point 0.5 s into a clip is seen five
    // frames after the entry.
    static constexpr float kFrame = 0.1f;
    engine::Engine game{recorderRegistry(), testing_support::fixtureAssets(),
                        engine::standardSystems()};
};

// The settings panel: slides in from below on "start", out on "close", in again when "close"
// goes back to false.
const char* kPanel = R"({"name": "Panel", "position": [0, 1400], "animator": {
    "parameters": {"start": false, "close": false},
    "default": "hidden",
    "states": [
      {"name": "hidden"},
      {"name": "open", "clip": {"tracks": [{"property": "position", "ease": "ease-out",
          "keys": [{"time": 0, "value": [0, 1400]}, {"time": 0.5, "value": [0, 0]}]}]}},
      {"name": "closed", "clip": {"tracks": [{"property": "position", "ease": "ease-in",
          "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 1400]}]}]}}],
    "transitions": [
      {"from": "hidden", "to": "open", "when": {"start": true}},
      {"from": "open", "to": "closed", "when": {"close": true}},
      {"from": "closed", "to": "open", "when": {"close": false}}]}})";

TEST_F(AnimatorTest, SettingsPanelOpensClosesAndOpensAgainOnItsParameters) {
    build(kPanel);
    frames(3);
    EXPECT_EQ(animator("Panel").stateName(), "hidden");
    // The hidden state has no clip, so nothing writes the position and the value from the scene is
    // still there exactly.
    EXPECT_EQ(object("Panel").transform.position.y, 1400);

    struct Step {
        const char* parameter;
        bool value;
        const char* state;
        float y; // where the panel rests once the clip is over
    };
    // The steps share one scene and build on each other: each begins where the last one left the
    // panel. "start" stays true from the first step on, yet it no longer matters, because only the
    // hidden state looks at it and no transition leads back there.
    const Step steps[] = {
        {"start", true, "open", 0},  {"close", true, "closed", 1400},
        {"close", false, "open", 0}, {"close", true, "closed", 1400},
        {"close", false, "open", 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.parameter) + " := " + (s.value ? "true" : "false"));
        animator("Panel").setBool(s.parameter, s.value);
        // One frame is enough to take the transition, and it leaves the new clip at time 0. The
        // three frames that follow bring it to 0.3 s of 0.5 s, strictly between both end positions
        // whichever easing applies.
        frames(1);
        EXPECT_EQ(animator("Panel").stateName(), s.state);
        frames(3); // halfway the panel is on its way
        EXPECT_GT(object("Panel").transform.position.y, 0);
        EXPECT_LT(object("Panel").transform.position.y, 1400);
        // Brings the clip to 0.8 s, past its 0.5 s end. The last key's value must then hold, which
        // is why the comparison that follows can be exact.
        frames(5);
        EXPECT_EQ(object("Panel").transform.position.y, s.y);
    }
}

TEST_F(AnimatorTest, IstrueStartsTheStarOnceAndItStays) {
    // No "default" is given here, so the controller begins in the first state listed, idle.
    build(R"({"name": "Star", "scale": 0, "animator": {
        "parameters": {"istrue": false},
        "states": [
          {"name": "idle"},
          {"name": "play", "clip": {"tracks": [{"property": "scale",
              "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1.5},
                       {"time": 0.4, "value": 1}]}]}}],
        "transitions": [{"from": "idle", "to": "play", "when": {"istrue": true}}]}})");
    frames(5);
    EXPECT_EQ(animator("Star").stateName(), "idle");
    // The idle state has no clip, so the scale of 0 from the scene must stay untouched while the
    // parameter is false.
    EXPECT_EQ(object("Star").transform.scale, 0);

    animator("Star").setBool("istrue", true);
    frames(3); // entered, then 0.2 s in: the peak
    EXPECT_EQ(animator("Star").stateName(), "play");
    // The peak is the middle key, where the rising segment ends and the falling one starts. The
    // time is a sum of 0.1 steps, so the comparison allows for float rounding.
    EXPECT_FLOAT_EQ(object("Star").transform.scale, 1.5f);
    frames(20);
    EXPECT_EQ(object("Star").transform.scale, 1);

    // A second trigger changes nothing; the clip does not run again and the star stays.
    animator("Star").setBool("istrue", true);
    object("Star").transform.scale = 1; // as it was
    frames(10);
    EXPECT_EQ(animator("Star").stateName(), "play");
    // Well over 3 s have passed since the state was entered, yet the time reads 0.4. The clock of
    // a clip that does not loop stops at the clip's length, so a restart would show up here as a
    // different value.
    EXPECT_FLOAT_EQ(animator("Star").stateTime(), 0.4f);
    // The trace gets one entry per state entered, so a repeated entry into play would make it
    // longer even if the scale looked right.
    EXPECT_EQ(game.trace().size(), 2u) << "idle, then play once";
}

TEST_F(AnimatorTest, ClipEventCallsItsOperationOnceWhenTheClipReachesItsTime) {
    // The clip has no tracks, so "length" alone says how long it runs. The second event sits
    // exactly on that end and must still fire.
    build(R"({"name": "Curtain", "animator": {"states": [{"name": "out", "clip": {
        "length": 1,
        "events": [{"time": 0.5, "target": "Logic", "class": "Recorder", "op": "hit"},
                   {"time": 1, "target": "Logic", "class": "Recorder", "op": "hitWith",
                    "arg": 7}]}}]}})");
    // Runs to 3.9 s, far beyond the end of the clip, so an event that fired again while the clip
    // rests at its end would add entries to the list.
    frames(40);
    // Frame 1 enters the state at time 0; frame 6 is the first at 0.5 s, frame 11 at 1 s.
    EXPECT_EQ(Recorder::calls(), (std::vector<std::string>{"hit@6", "hit7@11"}));
}

TEST_F(AnimatorTest, ALiveEventCallsTheLiveInstanceOfItsClass) {
    // The event names no target object. With "live" the class alone picks the instance, here the
    // Recorder on Logic rather than anything on Glow.
    build(R"({"name": "Glow", "animator": {"states": [{"name": "s", "clip": {"length": 1,
        "events": [{"time": 0.2, "live": true, "class": "Recorder", "op": "hitWith",
                    "arg": 4}]}}]}})");
    frames(5);
    // Frame 1 enters the state at time 0, so 0.2 s is reached in frame 3.
    EXPECT_EQ(Recorder::calls(), (std::vector<std::string>{"hit4@3"}));
    EXPECT_TRUE(engine::log::lines().empty());
}

TEST_F(AnimatorTest, EventsAtTimeZeroFireOnEnteringTheState) {
    // Neither tracks nor a length are given, so the event lies at both the start and the end of
    // the clip. Ten frames show that it still fires a single time.
    build(R"({"name": "A", "animator": {"states": [{"name": "s", "clip": {
        "events": [{"time": 0, "target": "Logic", "class": "Recorder", "op": "hit"}]}}]}})");
    frames(10);
    EXPECT_EQ(Recorder::calls(), (std::vector<std::string>{"hit@1"}));
}

TEST_F(AnimatorTest, LoopingClipWrapsAndFiresItsEventsOncePerCycle) {
    build(R"({"name": "Glow", "animator": {"states": [{"name": "pulse", "clip": {
        "loop": true, "length": 0.4,
        "tracks": [{"property": "rotation",
                    "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 40}]}],
        "events": [{"time": 0.2, "target": "Logic", "class": "Recorder", "op": "hit"}]}}]}})");
    frames(1 + 5); // entered, then 0.5 s: one wrap, 0.1 s into the second cycle
    EXPECT_NEAR(animator("Glow").stateTime(), 0.1f, 1e-4);
    // A quarter of the 0.4 s cycle gives a quarter of the 40 degrees. The tolerance covers the
    // rounding left by adding frame times and wrapping.
    EXPECT_NEAR(object("Glow").transform.rotation, 10, 1e-2);
    frames(15); // 2 s in all
    // The event is due at 0.2, 0.6, 1.0, 1.4 and 1.8 s, which makes five calls by 2 s. The next
    // would come at 2.2 s.
    EXPECT_EQ(Recorder::calls().size(), 5u);
}

TEST_F(AnimatorTest, ActiveFlagHoldsAndScriptsMayChangeItBetweenKeys) {
    // The track path is relative to the object that holds the animator, so "Star" means Box/Star.
    build(R"({"name": "Box", "animator": {"states": [{"name": "show", "clip": {
        "tracks": [{"path": "Star", "property": "active",
                    "keys": [{"time": 0, "value": false}, {"time": 0.3, "value": true}]}]}}]},
        "children": [{"name": "Star"}]})");
    // Entering the state applies the key at time 0, which hides the star.
    frames(1);
    EXPECT_FALSE(object("Box/Star").activeSelf());
    object("Box/Star").setActive(true); // a script shows it early
    frames(1);
    EXPECT_TRUE(object("Box/Star").activeSelf()) << "between keys the flag is left alone";
    // Hidden again by hand, so that the change to visible in the last step can only come from the
    // key at 0.3 s.
    object("Box/Star").setActive(false);
    frames(1);
    EXPECT_FALSE(object("Box/Star").activeSelf());
    frames(1); // 0.3 s: the key is passed
    EXPECT_TRUE(object("Box/Star").activeSelf());
}

TEST_F(AnimatorTest, StartsOverInTheDefaultStateWhenShownAgain) {
    build(R"({"name": "Holder", "children": [{"name": "Fade", "animator": {
        "parameters": {"go": false},
        "states": [{"name": "rest"},
                   {"name": "fading", "clip": {"tracks": [{"property": "alpha",
                       "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}]}}],
        "transitions": [{"from": "rest", "to": "fading", "when": {"go": true}}]}}]})");
    engine::Animator& fade = animator("Holder/Fade");
    fade.setBool("go", true);
    // "go" is already true, yet the default state is entered first: frame 1 enters rest, frame 2
    // enters fading at time 0, and frames 3 and 4 bring it to 0.2 s.
    frames(4);
    EXPECT_EQ(fade.stateName(), "fading");
    const float before = fade.stateTime();

    // The parent is switched off, not Fade itself, so the controller has to respect the state of
    // its ancestors too.
    object("Holder").setActive(false);
    frames(5);
    EXPECT_EQ(fade.stateTime(), before) << "an inactive controller does not advance";

    object("Holder").setActive(true);
    frames(1);
    // Although "go" is still true, the first frame stops at rest. The transition is taken in the
    // next frame, so a restart passes visibly through the default state.
    EXPECT_EQ(fade.stateName(), "rest");
    EXPECT_TRUE(fade.getBool("go")) << "parameters keep their values";
    frames(1);
    EXPECT_EQ(fade.stateName(), "fading");
    // Exactly 0 rather than the time saved in before: fading begins anew instead of resuming where
    // it was hidden.
    EXPECT_EQ(fade.stateTime(), 0);
}

TEST_F(AnimatorTest, ACopyOfATemplateStartsInTheDefaultState) {
    build(R"({"name": "Star", "animator": {"parameters": {"istrue": false},
        "states": [{"name": "idle"}, {"name": "play", "clip": {"length": 1}}],
        "transitions": [{"from": "idle", "to": "play", "when": {"istrue": true}}]}})");
    animator("Star").setBool("istrue", true);
    frames(5);
    ASSERT_EQ(animator("Star").stateName(), "play");
    // The template is in the middle of play at this point, so a copy that took over the running
    // state would be noticed at once.
    engine::SceneObject& copy = game.instantiate(object("Star"), {50, 60});
    // The copied part must point at its new object. With the template's owner it would go on
    // animating the template.
    EXPECT_EQ(copy.part<engine::Animator>()->owner, &copy);
    // No state is entered until the copy's first frame, so the name is empty here. Parameter
    // values, in contrast, come along from the template, which is why the copy moves on to play
    // one frame after idle.
    EXPECT_EQ(copy.part<engine::Animator>()->stateName(), "");
    frames(1);
    EXPECT_EQ(copy.part<engine::Animator>()->stateName(), "idle");
    EXPECT_TRUE(copy.part<engine::Animator>()->getBool("istrue"));
    frames(1);
    EXPECT_EQ(copy.part<engine::Animator>()->stateName(), "play");
    EXPECT_EQ(copy.part<engine::Animator>()->stateTime(), 0);
}

TEST_F(AnimatorTest, AfterClipWaitsForTheEndOfTheClip) {
    build(R"({"name": "Intro", "animator": {
        "states": [{"name": "intro", "clip": {"length": 0.3}}, {"name": "idle"}],
        "transitions": [{"from": "intro", "to": "idle", "afterClip": true}]}})");
    // The third frame is at 0.2 s of the 0.3 s clip, so the transition must still be waiting. It
    // has no "when", so the end of the clip is its sole condition.
    frames(3);
    EXPECT_EQ(animator("Intro").stateName(), "intro");
    frames(2);
    EXPECT_EQ(animator("Intro").stateName(), "idle");
}

// Clip events and track paths are checked when the scene loads, as button bindings are, so
// a bad one keeps the scene from loading (and `check` says the same).
TEST_F(AnimatorTest, EventProblemsAreProblemsOfTheLoad) {
    std::vector<engine::LoadProblem> problems;
    // A loader of its own hands back the list of problems, so the test can read them all after one
    // load.
    engine::SceneLoader loader(recorderRegistry(), game.assets(), engine::standardPartReaders());
    auto roots = loader.loadSceneText("Anim", sceneJson(R"(
        {"name": "Logic", "scripts": [{"class": "Recorder"}]},
        {"name": "Broken", "animator": {"states": [{"name": "s", "clip": {
        "tracks": [{"path": "Missing", "property": "alpha", "keys": [{"time": 0, "value": 1}]}],
        "events": [{"time": 0, "target": "Nowhere", "class": "Recorder", "op": "hit"},
                   {"time": 0, "target": "Logic", "class": "Recorder", "op": "nothing"},
                   {"time": 0, "target": "Logic", "class": "Recorder", "op": "hitWith"},
                   {"time": 0, "class": "Recorder", "op": "hit"},
                   {"time": 0, "live": true, "class": "Recorder", "op": "hit", "arg": 2}]}}]}})"),
                                      problems);
    std::vector<std::string> texts;
    for (const auto& p : problems) {
        texts.push_back(p.text());
    }
    const std::string at = "Anim: Broken: animator.states[0].clip.";
    // The whole list is compared, so order counts: tracks come before events, and events follow
    // their index. Event 3 has neither a target nor "live", so the class is looked for on the
    // animator's own object, Broken.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         at + "tracks[0].path: no child at path \"Missing\"",
                         at + "events[0]: no object at path \"Nowhere\"",
                         at + "events[1]: Recorder has no operation \"nothing\"",
                         at + "events[2]: Recorder.hitWith takes one whole number",
                         at + "events[3]: object \"Broken\" holds no Recorder",
                         at + "events[4]: Recorder.hit takes no argument",
                     }));
    // Logic has nothing wrong with it, yet it is not returned either: one bad object rejects the
    // whole scene.
    EXPECT_TRUE(roots.empty());
}

// t is the fraction of the way between two keys. It may lie outside 0 to 1, where the result must
// stay at the nearer end.
struct EaseCase {
    engine::Ease ease;
    float t;
    float expected;
};

class EaseTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, ShapesTheFractionOfASegment) {
    EXPECT_FLOAT_EQ(engine::easeFraction(GetParam().ease, GetParam().t), GetParam().expected);
}

std::string easeCaseName(const testing::TestParamInfo<EaseCase>& info) {
    // Indexed by the numeric value of engine::Ease, so the order here must match the enum. A value
    // added there needs a name at the same place here.
    const char* const eases[] = {"Linear", "In", "Out", "InOut", "Hold"};
    return eases[static_cast<int>(info.param.ease)] + std::string("_at_") +
           testing_support::caseNumber(info.param.t);
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTest,
    testing::Values(EaseCase{engine::Ease::Linear, 0.25f, 0.25f},
                    EaseCase{engine::Ease::In, 0.5f, 0.25f}, EaseCase{engine::Ease::In, 1, 1},
                    EaseCase{engine::Ease::Out, 0.5f, 0.75f}, EaseCase{engine::Ease::Out, 0, 0},
                    EaseCase{engine::Ease::InOut, 0.25f, 0.125f},
                    EaseCase{engine::Ease::InOut, 0.5f, 0.5f},
                    EaseCase{engine::Ease::InOut, 0.75f, 0.875f},
                    EaseCase{engine::Ease::Hold, 0.99f, 0}, EaseCase{engine::Ease::Hold, 1, 1},
                    EaseCase{engine::Ease::Linear, 7, 1}, EaseCase{engine::Ease::Out, -1, 0}),
    easeCaseName);

} // namespace
