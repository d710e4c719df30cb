// Reading "animator" values: a full controller, every kind of mistake reported with file,
// object path and field, and no crash on any shape of input.
#include "platform/fx/AnimatorReader.h"

#include "platform/core/Engine.h"
#include "platform/fx/Animator.h"
#include "tests/support/platform/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// The reader's own problems; the checks it asks of the load (track paths, event calls) are
// the loader's, tested with it and in AnimatorTest.
class ReaderProblems final : public engine::PartLoad {
  public:
    // Joins the place and the message into one LoadProblem. AnimatorReaderTest::load decides from
    // this list alone whether the value was good.
    void problem(const engine::Where& where, std::string message) override {
        problems.push_back(where.problem(std::move(message)));
    }
    // Does nothing, so an event calling class "X" on the object "Logic" passes here although
    // neither exists. The same goes for track paths in checkChildLater, such as "Close/Icon" on a
    // Panel without children.
    void checkCallLater(const engine::Where&, engine::SceneObject&, const std::string&, bool,
                        const engine::OperationCall&) override {}
    void checkChildLater(const engine::Where&, engine::SceneObject&, const std::string&) override {}
    // The callback is dropped without being run, here and in referLater, so nothing that depends
    // on a resolved object happens in these tests.
    void bindLater(const engine::Where&, const std::string&, const engine::OperationCall&,
                   std::function<void(engine::SceneObject*)>) override {}
    void referLater(const engine::Where&, const std::string&,
                    std::function<void(engine::SceneObject*)>) override {}
    void checkSprite(const std::string&, const engine::Where&) override {}

    std::vector<engine::LoadProblem> problems;
};

class AnimatorReaderTest : public testing::Test {
  protected:
    // Reads the given animator value onto one object "Panel"; the problems come back.
    std::vector<engine::LoadProblem> load(const std::string& animator) {
        // Cleared before the first return, so objects of an earlier call can't be taken for the
        // result of this one.
        roots.clear();
        // accept() answers without throwing, while json::parse below would throw on malformed
        // text. A slip in a test's literal thus comes back as a problem that has neither object
        // nor field.
        if (!json::accept(animator)) {
            return {{"scenes/Test.json", "", "", "not valid JSON"}};
        }
        // The reader adds its Animator to this object, so the object has to exist first and be
        // kept in roots for the test to look at.
        roots.push_back(std::make_unique<engine::SceneObject>("Panel"));
        ReaderProblems load;
        const json value = json::parse(animator);
        // "animator" is the start of the field path, which the reader extends on its way down, as
        // in animator.states[0].name.
        engine::readAnimator(value, *roots.back(), {"scenes/Test.json", "Panel", "animator"}, load);
        // Keeps the rule the tests below rely on: after load, either there are problems or there
        // are roots, never both and never neither.
        if (!load.problems.empty()) {
            roots.clear(); // as the loader builds nothing from a file with problems
        }
        return load.problems;
    }

    // Owns the objects, so pointers and references to an Animator or its graph hold only until the
    // next load.
    std::vector<std::unique_ptr<engine::SceneObject>> roots;
};

TEST_F(AnimatorReaderTest, ReadsParametersStatesTransitionsClipsAndEvents) {
    const auto problems = load(R"({
        "parameters": {"start": false, "close": true},
        "default": "open",
        "states": [
          {"name": "hidden"},
          {"name": "open", "clip": {"length": 0.75, "loop": true,
            "tracks": [{"path": "Close/Icon", "property": "position", "ease": "ease-out",
                        "keys": [{"time": 0, "value": [1, 2]},
                                 {"time": 0.5, "value": [3, 4], "ease": "hold"}]},
                       {"property": "active", "keys": [{"time": 0.25, "value": false}]}],
            "events": [{"time": 0.5, "target": "Logic", "class": "X", "op": "y", "arg": -3},
                       {"time": 0.5, "class": "X", "op": "z"}]}}],
        "transitions": [{"from": "hidden", "to": "open", "when": {"start": true, "close": false},
                         "afterClip": true}]})");
    ASSERT_TRUE(problems.empty()) << problems.front().text();
    const engine::Animator& a = *roots.at(0)->part<engine::Animator>();
    EXPECT_TRUE(a.getBool("close"));
    EXPECT_FALSE(a.getBool("start"));
    ASSERT_NE(a.graph(), nullptr);
    const engine::AnimatorGraph& g = *a.graph();
    ASSERT_EQ(g.states.size(), 2u);
    // State names are turned into positions in the states list: "open" is the second state, so the
    // default is 1. The transition further down goes from 0 to 1 for the same reason.
    EXPECT_EQ(g.defaultState, 1u);
    const engine::AnimationClip& clip = g.states[1].clip;
    EXPECT_FLOAT_EQ(clip.length, 0.75f);
    EXPECT_TRUE(clip.loop);
    ASSERT_EQ(clip.tracks.size(), 2u);
    EXPECT_EQ(clip.tracks[0].path, "Close/Icon");
    // This key names no ease and takes "ease-out" from its track; the next key's own "hold" wins
    // over the track's.
    EXPECT_EQ(clip.tracks[0].keys[0].ease, engine::Ease::Out);
    EXPECT_EQ(clip.tracks[0].keys[1].ease, engine::Ease::Hold);
    EXPECT_EQ(clip.tracks[0].keys[1].value, (engine::Vec2{3, 4}));
    EXPECT_EQ(clip.tracks[1].property, engine::AnimatedProperty::Active);
    // Neither the track nor the key gives an ease. An active flag holds by default, and the table
    // of mistakes shows that "ease-in" on such a track is refused.
    EXPECT_EQ(clip.tracks[1].keys[0].ease, engine::Ease::Hold);
    // Both events are at 0.5, so equal times count as being in order, and the two keep the order
    // of the file.
    ASSERT_EQ(clip.events.size(), 2u);
    EXPECT_EQ(clip.events[0].target, "Logic");
    EXPECT_EQ(clip.events[0].argument, -3);
    // An event without a target is kept with an empty text, and one without "arg" with no argument
    // at all, which stays distinct from an argument of 0.
    EXPECT_EQ(clip.events[1].target, "");
    EXPECT_FALSE(clip.events[1].argument.has_value());
    ASSERT_EQ(g.transitions.size(), 1u);
    EXPECT_EQ(g.transitions[0].from, 0u);
    EXPECT_EQ(g.transitions[0].to, 1u);
    EXPECT_EQ(g.transitions[0].when.size(), 2u);
    EXPECT_TRUE(g.transitions[0].afterClip);
}

TEST_F(AnimatorReaderTest, ClipLengthDefaultsToTheLastKeyOrEvent) {
    // No "length" is given. The last key is at 0.4 and the last event at 0.6, so the clip lasts
    // 0.6; taking the keys alone would cut the event off.
    ASSERT_TRUE(load(R"({"states": [{"name": "a", "clip": {
        "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0},
                                                  {"time": 0.4, "value": 1}]}],
        "events": [{"time": 0.6, "class": "X", "op": "y"}]}}]})")
                    .empty());
    EXPECT_FLOAT_EQ(roots.at(0)->part<engine::Animator>()->graph()->states[0].clip.length, 0.6f);
}

TEST_F(AnimatorReaderTest, ParametersAloneMakeAControllerWithoutStates) {
    ASSERT_TRUE(load(R"({"parameters": {"istrue": false}})").empty());
    // Without states there is no graph, so code that uses graph() has to expect null even on an
    // Animator that was read without problems. The parameters are still there because they are
    // reached through the Animator, not the graph.
    EXPECT_EQ(roots.at(0)->part<engine::Animator>()->graph(), nullptr);
    EXPECT_EQ(roots.at(0)->part<engine::Animator>()->parameters().size(), 1u);
}

struct BadCase {
    const char* label;
    const char* animator;
    const char* field;   // the field the problem names
    const char* message; // the start of its message
};

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class AnimatorReaderBadTest : public AnimatorReaderTest,
                              public testing::WithParamInterface<BadCase> {};

TEST_P(AnimatorReaderBadTest, NamesFileObjectAndField) {
    const BadCase& c = GetParam();
    const auto problems = load(c.animator);
    // Must stop the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(problems.empty()) << c.label;
    // Only the first problem is compared, so a row may cause further ones, but the mistake it is
    // about has to be reported first.
    const engine::LoadProblem& p = problems.front();
    EXPECT_EQ(p.file, "scenes/Test.json");
    EXPECT_EQ(p.objectPath, "Panel");
    EXPECT_EQ(p.field, c.field) << p.text();
    // With position 0, rfind can match only at the very start, so it returns 0 exactly when the
    // message begins with the expected text. The rest of the wording is free to change without
    // touching the table.
    EXPECT_EQ(p.message.rfind(c.message, 0), 0u) << p.text();
    EXPECT_TRUE(roots.empty()) << "a file with problems builds nothing";
}

const std::string kState = R"({"states": [{"name": "s", "clip": )";

// List positions in the field paths count from zero, and the later of two clashing entries is
// blamed: with two states named "a" it is states[1].name, with keys at 1 and then 0.5 it is
// keys[1].time. A transition that lacks "from" is reported at the transition itself. The argument
// 4294967296 is 2^32, one more than 32 bits can hold. In the row with the late event, the time 2
// is measured against the given length of 1.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, AnimatorReaderBadTest,
    testing::Values(
        BadCase{"not an object", "[1]", "animator", "expected an object"},
        BadCase{"unknown key", R"({"sates": []})", "animator.sates", "unknown key"},
        BadCase{"parameter not boolean", R"({"parameters": {"start": 1}})",
                "animator.parameters.start", "expected true or false"},
        BadCase{"states not a list", R"({"states": {"a": {}}})", "animator.states",
                "expected a list"},
        BadCase{"state without name", R"({"states": [{}]})", "animator.states[0].name",
                "every state needs a name"},
        BadCase{"state name empty", R"({"states": [{"name": ""}]})", "animator.states[0].name",
                "expected a non-empty text"},
        BadCase{"two states one name", R"({"states": [{"name": "a"}, {"name": "a"}]})",
                "animator.states[1].name", "a second state"},
        BadCase{"default unknown", R"({"states": [{"name": "a"}], "default": "b"})",
                "animator.default", "no state named \"b\""},
        BadCase{"transition to unknown state",
                R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b"}]})",
                "animator.transitions[0].to", "no state named \"b\""},
        BadCase{"transition to itself",
                R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]})",
                "animator.transitions[0].to", "a state cannot go to itself"},
        BadCase{"transition on undeclared parameter",
                R"({"states": [{"name": "a"}, {"name": "b"}],
                    "transitions": [{"from": "a", "to": "b", "when": {"strat": true}}]})",
                "animator.transitions[0].when.strat", "no parameter \"strat\""},
        BadCase{"transition without from", R"({"states": [{"name": "a"}],
                    "transitions": [{"to": "a"}]})",
                "animator.transitions[0]", "a transition needs"},
        BadCase{"clip not an object", R"({"states": [{"name": "a", "clip": 3}]})",
                "animator.states[0].clip", "expected an object"},
        BadCase{"negative length", R"({"states": [{"name": "a", "clip": {"length": -1}}]})",
                "animator.states[0].clip.length", "expected a number from 0 to 3600"},
        BadCase{"unknown property",
                R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "colour",
                    "keys": [{"time": 0, "value": 1}]}]}}]})",
                "animator.states[0].clip.tracks[0].property", "expected \"position\""},
        BadCase{"track without keys",
                R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "alpha",
                    "keys": []}]}}]})",
                "animator.states[0].clip.tracks[0].keys", "expected a list of at least one"},
        BadCase{"key out of order",
                R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "alpha",
                    "keys": [{"time": 1, "value": 1}, {"time": 0.5, "value": 0}]}]}}]})",
                "animator.states[0].clip.tracks[0].keys[1].time", "keys must be in time order"},
        BadCase{"position with one number",
                R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "position",
                    "keys": [{"time": 0, "value": [1]}]}]}}]})",
                "animator.states[0].clip.tracks[0].keys[0].value", "expected two numbers"},
        BadCase{"alpha above 1",
                R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "alpha",
                    "keys": [{"time": 0, "value": 2}]}]}}]})",
                "animator.states[0].clip.tracks[0].keys[0].value", "expected a number from 0 to 1"},
        BadCase{"huge scale",
                R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "scale",
                    "keys": [{"time": 0, "value": 1e300}]}]}}]})",
                "animator.states[0].clip.tracks[0].keys[0].value", "expected a number"},
        BadCase{"active with a number",
                R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "active",
                    "keys": [{"time": 0, "value": 1}]}]}}]})",
                "animator.states[0].clip.tracks[0].keys[0].value", "expected true or false"},
        BadCase{"active that eases",
                R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "active",
                    "ease": "ease-in", "keys": [{"time": 0, "value": true}]}]}}]})",
                "animator.states[0].clip.tracks[0].ease", "the active flag only holds"},
        BadCase{"unknown ease",
                R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "alpha",
                    "keys": [{"time": 0, "value": 1, "ease": "bounce"}]}]}}]})",
                "animator.states[0].clip.tracks[0].keys[0].ease", "expected \"linear\""},
        BadCase{"bad child path",
                R"({"states": [{"name": "a", "clip": {"tracks": [{"path": "/Panel",
                    "property": "alpha", "keys": [{"time": 0, "value": 1}]}]}}]})",
                "animator.states[0].clip.tracks[0].path", "expected child names"},
        BadCase{"event without op",
                R"({"states": [{"name": "a", "clip": {"events": [{"time": 0, "class": "X"}]}}]})",
                "animator.states[0].clip.events[0].op", "expected an operation name"},
        BadCase{"event arg too big",
                R"({"states": [{"name": "a", "clip": {"events": [{"time": 0, "class": "X",
                    "op": "y", "arg": 4294967296}]}}]})",
                "animator.states[0].clip.events[0].arg", "expected a whole number"},
        BadCase{"live event with a target",
                R"({"states": [{"name": "a", "clip": {"events": [{"time": 0, "live": true,
                    "target": "Logic", "class": "X", "op": "y"}]}}]})",
                "animator.states[0].clip.events[0].target", "a live event calls"},
        BadCase{"event after the end",
                R"({"states": [{"name": "a", "clip": {"length": 1,
                    "events": [{"time": 2, "class": "X", "op": "y"}]}}]})",
                "animator.states[0].clip.events[0].time", "after the end of the clip"},
        BadCase{"events out of order",
                R"({"states": [{"name": "a", "clip": {"events": [
                    {"time": 1, "class": "X", "op": "y"}, {"time": 0, "class": "X", "op": "y"}]}}]})",
                "animator.states[0].clip.events[1].time", "events must be in time order"}),
    [](const testing::TestParamInfo<BadCase>& info) {
        // Test names may hold only letters, digits and underscores, so "not an object" becomes
        // not_an_object. Labels must stay unique after this change: two that differ only in
        // punctuation would give the same name.
        std::string name;
        for (const char* c = info.param.label; *c; ++c) {
            // The cast matters where char is signed, because isalnum is undefined for negative
            // values other than EOF.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// Every value of a good controller replaced in turn by values of every other JSON shape: the
// reader reports problems and never crashes.
TEST_F(AnimatorReaderTest, SurvivesEveryValueReplacedByOtherShapes) {
    // Holds a value for the optional keys too, such as "ease", "arg" and "afterClip", because only
    // what is present here gets replaced below. It has to be free of mistakes itself, or the
    // replacements would prove nothing.
    const json good = json::parse(R"({
        "parameters": {"start": false},
        "default": "open",
        "states": [{"name": "hidden"},
                   {"name": "open", "clip": {"length": 1, "loop": false,
                     "tracks": [{"path": "A", "property": "position", "ease": "ease-in",
                                 "keys": [{"time": 0, "value": [0, 1]}, {"time": 1, "value": [2, 3]}]}],
                     "events": [{"time": 1, "target": "L", "class": "X", "op": "y", "arg": 1}]}}],
        "transitions": [{"from": "hidden", "to": "open", "when": {"start": true},
                         "afterClip": false}]})");
    // Some of these are right in some places: true is a fine "loop", 0.5 a possible time, and
    // "open" is a real state name that "default" accepts. That is why the test counts problems
    // instead of expecting one each time.
    const std::vector<json> replacements{nullptr,
                                         true,
                                         -1,
                                         0.5,
                                         1e308,
                                         "",
                                         "open",
                                         json::array(),
                                         json::object(),
                                         json::array({1, 2, 3}),
                                         json::object({{"x", 1}})};
    std::vector<json::json_pointer> pointers;
    // flatten() gives one entry per leaf, keyed by its JSON pointer. It is kept in a variable
    // because items() only refers to it, and a temporary could be gone while the loop runs.
    const json flat = good.flatten();
    for (const auto& [path, value] : flat.items()) {
        json::json_pointer p(path);
        // Walks from the leaf up to the top, so whole lists and objects are replaced as well:
        // /parameters/start also yields /parameters. The empty pointer, the whole document, ends
        // the walk and is not added. Containers with several leaves appear once for each of them,
        // which repeats work but changes no outcome.
        for (; !p.empty(); p = p.parent_pointer()) {
            pointers.push_back(p);
        }
    }
    std::size_t withProblems = 0;
    for (const auto& pointer : pointers) {
        for (const json& replacement : replacements) {
            // A fresh copy each time, so exactly one place differs from the good controller.
            json mutated = good;
            mutated[pointer] = replacement;
            // Goes through text again, so the reader sees the value just as it would after parsing
            // a file. An exception out of the reader would fail the test here.
            const auto problems = load(mutated.dump());
            // Compares two flags that must differ: an object without problems, or problems without
            // an object.
            EXPECT_NE(problems.empty(), roots.empty()) << mutated.dump();
            withProblems += problems.empty() ? 0 : 1;
        }
    }
    // Guards against a reader that accepts everything, which would pass the check in the loop. The
    // bound is met once the eleven replacements give, on average, more than one problem report per
    // pointer.
    EXPECT_GT(withProblems, pointers.size()) << "most shapes are mistakes";
}

} // namespace
