// The engine's lifecycle and frame order: awake, start and update; scripts of objects that are
// inactive at load or activated during a frame; deferred loads; surviving objects; templates.
#include "platform/core/Engine.h"

#include "platform/core/Log.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/systems/StandardSystems.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestRegistry.h"

#include <gtest/gtest.h>

namespace {

// Drives an engine through a headless runner and compares the order in which script methods are
// called. Scenes come from JSON text, and their Probe scripts append a label and the method's name
// to this one list; their fields can also make them activate an object or request a load in the
// middle of a frame. Building a scene already runs awake, so many tests clear the list between
// building and running frames. As a global it carries over from test to test, and the fixture
// empties it before each one.
std::vector<std::string> calls;

// Records its lifecycle calls as "NAME awake", "NAME start", "NAME update".
class Probe : public engine::Script {
  public:
    std::string label;
    // Not owned. The scene text names the object by its path, such as "Template/Glow".
    engine::SceneObject* toShow = nullptr; // shown by `show`, or in start when showInStart
    bool showInStart = false;
    std::string loadInUpdate; // scene to request in every update

    void awake() override { calls.push_back(label + " awake"); }
    void start() override {
        calls.push_back(label + " start");
        // Both are needed: a probe with toShow alone leaves the object hidden until `show` is
        // called.
        if (showInStart && toShow) {
            toShow->setActive(true);
        }
    }
    void update() override {
        calls.push_back(label + " update");
        if (!loadInUpdate.empty()) {
            // Asked again in each update, but the load waits for the end of the frame, so the
            // remaining scripts still update in the old scene.
            engine().requestLoad(loadInUpdate);
        }
    }
    void show() {
        // Recorded before setActive, which wakes the shown object's scripts before it returns; the
        // other way round, "awake" would come first.
        calls.push_back(label + " show");
        if (toShow) {
            toShow->setActive(true);
        }
    }
    void survive() { engine().keepAlive(object()); }

    static void describe(engine::ClassBuilder<Probe>& c) {
        // These names are the keys that the scene text uses under "fields" and the operation names
        // passed to callOperation.
        c.field("label", &Probe::label)
            .field("toShow", &Probe::toShow)
            .field("showInStart", &Probe::showInStart)
            .field("loadInUpdate", &Probe::loadInUpdate)
            .op("show", &Probe::show)
            .op("survive", &Probe::survive);
    }
};

const engine::ScriptRegistry& probeRegistry() {
    return testing_support::registryOf<Probe>({"Probe"});
}

class EngineTest : public testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        // The log is shared between tests too, and a line left from an earlier one could satisfy
        // log::contains.
        engine::log::clear();
        engine::log::setEcho(false);
    }
    // Builds a scene of objects from JSON text.
    void build(const std::string& name, const std::string& objects) {
        testing_support::setSceneText(engine, name, testing_support::sceneJson(objects));
    }
    // `extra` is pasted straight after the label's closing quote, so it must begin with a comma,
    // as in `, "toShow": "Parent"`. Nothing is escaped.
    static std::string probe(const std::string& label, const std::string& extra = "") {
        return R"({"class": "Probe", "fields": {"label": ")" + label + "\"" + extra + "}}";
    }
    engine::Engine engine{probeRegistry(), testing_support::fixtureAssets(),
                          engine::standardSystems()};
    // Declared after the engine because it is built from it, and members are initialised in order
    // of declaration.
    engine::HeadlessRunner runner{engine};
};

TEST_F(EngineTest, AwakeAtLoadThenStartThenUpdateInSceneOrder) {
    // B is a child of A, so scene order takes it before the next root, C.
    build("S", R"({"name": "A", "scripts": [)" + probe("a") + R"(],
                  "children": [{"name": "B", "scripts": [)" +
                   probe("b") + R"(]}]},
                 {"name": "C", "scripts": [)" +
                   probe("c") + "]}");
    EXPECT_EQ(calls, (std::vector<std::string>{"a awake", "b awake", "c awake"}));
    calls.clear();
    // The second frame adds updates only: start runs once, and every start comes before the first
    // update.
    runner.frames(2);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a start", "b start", "c start", "a update", "b update",
                                        "c update", "a update", "b update", "c update"}));
}

TEST_F(EngineTest, InactiveAtLoadWakesWhenFirstActiveInHierarchy) {
    // Hidden is active itself; only its parent is off, and that is enough to hold back its awake.
    build("S", R"({"name": "Parent", "active": false, "children": [
                     {"name": "Hidden", "scripts": [)" +
                   probe("hidden") + R"(]}]},
                  {"name": "Switch", "scripts": [)" +
                   probe("switch", R"(, "toShow": "Parent")") + "]}");
    EXPECT_EQ(calls, (std::vector<std::string>{"switch awake"}));
    // Gets the start and first update of Switch out of the way, so the lists below hold only what
    // the activation causes.
    runner.frames(1);
    calls.clear();
    // Activated by an operation during frame input: awake at once, start and update the same frame.
    engine.callOperation(*engine.find("Switch"), "Probe", "show", std::nullopt);
    EXPECT_EQ(calls, (std::vector<std::string>{"switch show", "hidden awake"}));
    calls.clear();
    runner.frames(1);
    // Parent comes before Switch in scene order.
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden start", "hidden update", "switch update"}));
}

TEST_F(EngineTest, ObjectActivatedDuringStartWaitsForTheNextFrameToStart) {
    // Later stands first in the scene, yet it is still inactive when the frame starts its scripts.
    // It wakes during that step, and without a start it gets no update either.
    build("S", R"({"name": "Later", "active": false, "scripts": [)" + probe("later") + R"(]},
                  {"name": "Starter", "scripts": [)" +
                   probe("starter", R"(, "toShow": "Later", "showInStart": true)") + "]}");
    calls.clear();
    runner.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"starter start", "later awake", "starter update"}));
    calls.clear();
    runner.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"later start", "later update", "starter update"}));
}

TEST_F(EngineTest, InactiveObjectsDoNotUpdate) {
    build("S", R"({"name": "Off", "active": false, "scripts": [)" + probe("off") + "]}");
    // The list was not cleared after building, so staying empty also proves that awake never ran.
    runner.frames(3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EngineTest, LoadRequestedInUpdateTakesEffectAtFrameEndAndTheLastWins) {
    // First asks for "Nowhere" and Second, updated after it, for "Probes", which replaces the
    // earlier request.
    build("S", R"({"name": "First", "scripts": [)" +
                   probe("first", R"(, "loadInUpdate": "Nowhere")") + R"(]},
                  {"name": "Second", "scripts": [)" +
                   probe("second", R"(, "loadInUpdate": "Probes")") + "]}");
    calls.clear();
    // The new scene's awake falls within this same frame, but its start does not.
    runner.frames(1);
    // Both updates ran in the old scene; the last request ("Probes", a fixture) won.
    EXPECT_EQ(calls, (std::vector<std::string>{"first start", "second start", "first update",
                                               "second update", "p1 awake"}));
    EXPECT_EQ(engine.sceneName(), "Probes");
    EXPECT_EQ(engine.find("First"), nullptr);
}

TEST_F(EngineTest, BadSceneOnLoadIsLoggedAndTheGameStays) {
    build("S", R"({"name": "Stay", "scripts": [)" + probe("stay", R"(, "loadInUpdate": "Broken")") +
                   "]}");
    runner.frames(1);
    EXPECT_EQ(engine.sceneName(), "S");
    // The failed load must leave the old objects in place, not just the old scene name.
    ASSERT_NE(engine.find("Stay"), nullptr);
    EXPECT_TRUE(engine::log::contains(
        "scenes/Broken.json: Thing: scripts[0].class: unknown script class \"Nobody\""));
}

TEST_F(EngineTest, SurvivingObjectsOutliveLoadsAndStayFindable) {
    build("S", R"({"name": "Keeper", "scripts": [)" + probe("keeper") + R"(]},
                  {"name": "Goer", "scripts": [)" +
                   probe("goer") + "]}");
    // Must come before the load: Goer, which is not kept alive, is gone after it.
    engine.callOperation(*engine.find("Keeper"), "Probe", "survive", std::nullopt);
    engine.requestLoad("Probes");
    runner.frames(1);
    EXPECT_EQ(engine.sceneName(), "Probes");
    EXPECT_EQ(engine.find("Goer"), nullptr);
    ASSERT_NE(engine.find("Keeper"), nullptr);
    // Scene objects come first in scene order, surviving ones after them.
    EXPECT_EQ(engine.findLive("Probe", 1)->object().name(), "P1");
    // Instances are counted from 1 in scene order, and a number past the last one gives null.
    EXPECT_EQ(engine.findLive("Probe", 2)->object().name(), "Keeper");
    EXPECT_EQ(engine.findLive("Probe", 3), nullptr);
}

// The browser build holds loads until the scenes' files have come: the request is kept and the
// current scene runs on, then it is applied in the first frame that finds them.
TEST_F(EngineTest, AHeldLoadWaitsWithItsRequestKeptUntilTheContentIsReady) {
    build("S", R"({"name": "Goer", "scripts": [)" + probe("goer") + "]}");
    bool ready = false;
    // The condition captures `ready` by reference, so the variable must live as long as frames are
    // run.
    engine.holdLoadsUntil([&ready] { return ready; });
    engine.requestLoad("Probes");
    // Several frames, to show that the waiting request is neither applied early nor dropped.
    runner.frames(3);
    EXPECT_EQ(engine.sceneName(), "S");
    ASSERT_NE(engine.find("Goer"), nullptr);
    ready = true;
    runner.frames(1);
    EXPECT_EQ(engine.sceneName(), "Probes");
    EXPECT_EQ(engine.find("Goer"), nullptr);
}

TEST_F(EngineTest, FindLiveSkipsInstancesInactiveInHierarchy) {
    build("S", R"({"name": "Off", "active": false, "children": [{"name": "In", "scripts": [)" +
                   probe("in") + R"(]}]}, {"name": "On", "scripts": [)" + probe("on") + "]}");
    EXPECT_EQ(&engine.findLive("Probe")->object(), engine.find("On"));
    engine.find("Off")->setActive(true);
    // Once its parent is on, In comes before On in scene order, so the same lookup now answers
    // with a different instance.
    EXPECT_EQ(&engine.findLive("Probe")->object(), engine.find("Off/In"));
}

TEST_F(EngineTest, InstantiatedTemplateIsARootCopyWithInnerReferencesRemapped) {
    // toShow points inside the template itself, so a plain copy of the pointer would still lead to
    // the original's Glow.
    build("S", R"({"name": "Template", "position": [50, 60], "children": [
                      {"name": "Glow", "particles": {"burst": 3}}],
                   "scripts": [)" +
                   probe("t", R"(, "toShow": "Template/Glow")") + "]}");
    const engine::SceneObject& original = *engine.find("Template");
    // The given position replaces the template's {50, 60}, and the template keeps its own.
    engine::SceneObject& copy = engine.instantiate(original, {0, 0});
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.worldPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(original.transform.position, (engine::Vec2{50, 60}));
    // The cast holds because the template's one script is a Probe.
    auto& probe = static_cast<Probe&>(*copy.scripts().front());
    EXPECT_EQ(probe.toShow, copy.child(0));
    EXPECT_EQ(probe.label, "t");
    ASSERT_NE(copy.child(0)->part<engine::ParticleEffect>(), nullptr);
    // A part refers back to its object, so the copied part must point to the copied child.
    EXPECT_EQ(copy.child(0)->part<engine::ParticleEffect>()->owner, copy.child(0));
    // The template stays in the scene beside its copy.
    EXPECT_EQ(engine.roots().size(), 2u);
}

TEST_F(EngineTest, ActiveInHierarchyFollowsParentsButOwnFlagStaysOwn) {
    build("S", R"({"name": "P", "children": [{"name": "C"}]})");
    engine::SceneObject& child = *engine.find("P/C");
    engine.find("P")->setActive(false);
    // Switching the parent off leaves the child's own flag set; only the answer for the whole
    // hierarchy changes.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(engine.find("P")->childCount(), 1);
    EXPECT_EQ(engine.find("P")->child(0), &child);
    // An index past the last child gives null.
    EXPECT_EQ(engine.find("P")->child(1), nullptr);
}

} // namespace
