// The scene-file loader: what a good file builds (parts, fields, bindings, prefabs) and the
// one clear problem that each kind of bad file gives.
#include "platform/core/SceneLoader.h"

#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/systems/StandardSystems.h"
#include "platform/ui/Button.h"
#include "tests/support/platform/ScratchFolder.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestRegistry.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using testing_support::fixtureAssets;
using testing_support::sceneJson;

// The loader's own script classes, each with the kinds of fields and operations it reads.

// Two object fields.
class Panel : public engine::Script {
  public:
    // Both point to objects of the loaded tree and own nothing. They stay null when the scene
    // leaves the field out or gives null.
    engine::SceneObject* first = nullptr;
    engine::SceneObject* second = nullptr;
    // The names given here are the keys that scene files use under "fields", so renaming one
    // breaks the scene texts below.
    static void describe(engine::ClassBuilder<Panel>& c) {
        c.field("first", &Panel::first).field("second", &Panel::second);
    }
};

// One entry of a Sounds list.
struct Entry {
    std::string name;
    engine::ClipRef clip;
    bool loop = false;
};

// A list of records, a decimal and a whole number, a class-level field and an operation that
// takes a whole number.
class Sounds : public engine::Script {
  public:
    std::vector<Entry> entries;
    float level = 0;
    int count = 0;
    // It is registered with staticField so that the loader knows the name and can refuse it as
    // class-level state, rather than as an unknown field.
    static inline int shared = 0;
    // Registered with opInt, so a binding to it may carry "arg", which has to fit in 32 bits.
    void add(int n) { count += n; }
    static void describe(engine::ClassBuilder<Sounds>& c) {
        // The fields of one entry are described first and then handed to the list. A problem
        // inside an entry is reported with its index, as in Sounds.entries[0].loop.
        engine::RecordBuilder<Entry> entry;
        entry.field("name", &Entry::name).field("clip", &Entry::clip).field("loop", &Entry::loop);
        c.records("entries", "entries", &Sounds::entries, entry)
            .field("level", &Sounds::level)
            .field("count", &Sounds::count)
            .staticField("shared", &shared)
            .opInt("add", &Sounds::add);
    }
};

// Operations that ask for a scene, counting the presses of the first.
class Go : public engine::Script {
  public:
    // Static, so a test can read it without finding the instance. It also lasts from one test to
    // the next in the same process, so a test must set it to 0 first.
    static inline int presses = 0;
    void ToMain2() {
        // Counted before the load is asked for, so a press counts even when the scene is then
        // refused.
        ++presses;
        engine().requestLoad("Main2");
    }
    // Registered as an operation without an argument; the bad files use it to show that an "arg"
    // is refused here.
    void ToMenu() { engine().requestLoad("Menu"); }
    static void describe(engine::ClassBuilder<Go>& c) {
        c.op("ToMain2", &Go::ToMain2).op("ToMenu", &Go::ToMenu);
    }
};

// Counts its taps.
class Counter : public engine::Script {
  public:
    // Shared by every instance and kept between tests, so the test that reads it resets it first.
    static inline int taps = 0;
    void tap() { ++taps; }
    static void describe(engine::ClassBuilder<Counter>& c) { c.op("tap", &Counter::tap); }
};

// A class that no object of the test scenes holds.
class Other : public engine::Script {
  public:
    // It has the same operation name as Go, and both class and operation are registered. A binding
    // to it on an object without an Other can therefore fail only because the target does not hold
    // the class.
    void ToMenu() {}
    static void describe(engine::ClassBuilder<Other>& c) { c.op("ToMenu", &Other::ToMenu); }
};

// The names stand in the order of the types. Scene files name the classes by these strings, and an
// unlisted one such as "Nope" is an unknown class.
const engine::ScriptRegistry& loaderRegistry() {
    return testing_support::registryOf<Panel, Sounds, Go, Counter, Other>(
        {"Panel", "Sounds", "Go", "Counter", "Other"});
}

std::vector<std::unique_ptr<engine::SceneObject>>
build(const std::string& text, std::vector<engine::LoadProblem>& problems) {
    // The loader is gone when this function returns, while the tests go on using the roots it
    // built.
    engine::SceneLoader loader(loaderRegistry(), fixtureAssets(), engine::standardPartReaders());
    // The path is only the name that problems are reported under; the scene itself comes from
    // text.
    return loader.loadSceneText("scenes/Test.json", text, problems);
}

TEST(SceneLoader, BuildsObjectsPartsFieldsAndBindings) {
    std::vector<engine::LoadProblem> problems;
    // Panel in the first object refers to Box/Inner, which comes later in the file, so references
    // can be resolved only once the objects they name have been built.
    auto roots = build(sceneJson(R"(
        {"name": "Logic", "scripts": [{"class": "Go"},
                                      {"class": "Panel", "fields": {"first": "Box/Inner", "second": null}}]},
        {"name": "Box", "active": false, "position": [10, -20], "size": [100, 50], "sprite": "test/dot",
         "collider": {"circle": 30}, "particles": {"burst": 5, "sprite": "test/dot"},
         "button": {"interactable": false, "onClick": [{"target": "Logic", "class": "Go", "op": "ToMain2"}]},
         "children": [{"name": "Inner"}]})"),
                       problems);
    // The message after << is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(problems.empty()) << problems.front().text();
    ASSERT_EQ(roots.size(), 2u);
    // Roots keep the order of the file: Logic is 0 and Box is 1.
    engine::SceneObject& box = *roots[1];
    EXPECT_FALSE(box.activeSelf());
    EXPECT_EQ(box.transform.position, (engine::Vec2{10, -20}));
    EXPECT_EQ(box.sprite, "test/dot");
    // A part that is absent gives null, so this must stop the test before the lines below
    // dereference the parts.
    ASSERT_TRUE(box.part<engine::Collider2D>() && box.part<engine::ParticleEffect>() &&
                box.part<engine::Button>());
    EXPECT_EQ(box.part<engine::Collider2D>()->shape, engine::ColliderShape::Circle);
    EXPECT_EQ(box.part<engine::ParticleEffect>()->settings.burst, 5);
    EXPECT_FALSE(box.part<engine::Button>()->interactable);
    ASSERT_EQ(box.part<engine::Button>()->bindings.size(), 1u);
    // The binding holds the object itself rather than the path "Logic" from the file.
    EXPECT_EQ(box.part<engine::Button>()->bindings[0].target, roots[0].get());
    EXPECT_EQ(box.part<engine::Button>()->bindings[0].operation, "ToMain2");
    // The cast is unchecked and relies on scripts keeping the order of the file: Go is 0 and Panel
    // is 1.
    auto& panel = static_cast<Panel&>(*roots[0]->scripts()[1]);
    EXPECT_EQ(panel.first, box.child(0));
    EXPECT_EQ(panel.second, nullptr);
}

TEST(SceneLoader, TagsAreReadAsWordsAndAnythingElseIsAProblem) {
    std::vector<engine::LoadProblem> problems;
    auto roots = build(sceneJson(R"({"name": "arm", "tags": ["arm-left", "hand"]})"), problems);
    ASSERT_TRUE(problems.empty()) << problems.front().text();
    EXPECT_EQ(roots[0]->tags, (std::vector<std::string>{"arm-left", "hand"}));
    // A list holding something other than text, a bare text and an object. A single tag must still
    // be written as a list.
    for (const char* bad : {"[1]", R"("arm-left")", "{}"}) {
        // The loader adds to the list it is given, so without this the count below would include
        // the problems of earlier rounds.
        problems.clear();
        build(sceneJson(std::string(R"({"name": "bad", "tags": )") + bad + "}"), problems);
        ASSERT_EQ(problems.size(), 1u) << bad;
        EXPECT_EQ(problems[0].field, "tags") << bad;
    }
}

TEST(SceneLoader, PrefabReferencesStartAtTheInstanceAndInstanceKeysOverride) {
    std::vector<engine::LoadProblem> problems;
    // Both instances use the same prefab, and only the left one overrides its position and active
    // state. The right one shows the references.
    auto roots = build(
        sceneJson(R"({"name": "Left", "prefab": "test_panel", "position": [5, 5], "active": false},
                                    {"name": "Right", "prefab": "test_panel"})"),
        problems);
    ASSERT_TRUE(problems.empty()) << problems.front().text();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Left");
    EXPECT_FALSE(roots[0]->activeSelf());
    EXPECT_EQ(roots[0]->transform.position, (engine::Vec2{5, 5}));
    auto& right = static_cast<Panel&>(*roots[1]->scripts()[0]);
    // The prefab's path is looked up below its own instance. Resolved from the scene, it could
    // miss the object or find the one under Left.
    EXPECT_EQ(right.first, roots[1]->findChild("First"));
    // The path begins with the name given by the instance, which replaces the name of the prefab's
    // root.
    EXPECT_EQ(right.second->path(), "Right/Second");
}

TEST(SceneLoader, RecordArraysFillEveryEntry) {
    std::vector<engine::LoadProblem> problems;
    auto roots = build(sceneJson(R"({"name": "Audio", "scripts": [{"class": "Sounds", "fields": {
        "entries": [{"name": "music", "clip": "music", "loop": true},
                    {"name": "click", "clip": "click", "loop": false}]}}]})"),
                       problems);
    ASSERT_TRUE(problems.empty());
    auto& registry = static_cast<Sounds&>(*roots[0]->scripts()[0]);
    ASSERT_EQ(registry.entries.size(), 2u);
    EXPECT_EQ(registry.entries[1].name, "click");
    // The clip field is written as plain text in the scene and read into the name of the ClipRef.
    EXPECT_EQ(registry.entries[1].clip.name, "click");
    EXPECT_TRUE(registry.entries[0].loop);
}

// One scene text that must be refused. The same list of cases runs through two tests: the loader
// alone, and a running game that is asked to load the text.
struct BadFile {
    const char* what;
    std::string text;
    // Only the first problem is compared, so a case may give more as long as this one comes first.
    std::string problem; // the first problem's text
};

// Shows the short name of the case in gtest's output instead of the struct's bytes; some of the
// texts are several megabytes long.
void PrintTo(const BadFile& b, std::ostream* out) {
    *out << b.what;
}

class BadSceneFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadSceneFile, GivesItsClearProblemAndBuildsNothing) {
    std::vector<engine::LoadProblem> problems;
    auto roots = build(GetParam().text, problems);
    // One problem discards the whole file. Several cases begin with the valid object Nav, and it
    // must not be returned either.
    EXPECT_TRUE(roots.empty());
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().text(), GetParam().problem);
}

// A scratch copy of the fixture assets (prefabs and art) with scene files of the test's own.
class ScratchScenes {
  public:
    // Prefabs and art are copied because the cases refer to them: the prefab "loop", for one, must
    // be found before it can be refused for including itself.
    ScratchScenes() {
        std::filesystem::create_directories(folder_.root() / "scenes");
        for (const char* folder : {"prefabs", "art"}) {
            // The recursive option is needed for subfolders such as art/test; without it only the
            // files directly in each folder would be copied.
            std::filesystem::copy(fixtureAssets().root / folder, folder_.root() / folder,
                                  std::filesystem::copy_options::recursive);
        }
    }

    void write(const std::string& scene, const std::string& text) const {
        folder_.write("scenes/" + scene + ".json", text);
    }

    // Sounds are used where they are, in the fixture, since no test writes any. Only the root is
    // the scratch copy.
    engine::AssetPaths assets() const { return {folder_.root(), fixtureAssets().sounds}; }

  private:
    testing_support::ScratchFolder folder_;
};

// The running game meets the bad file as the scene its Go button loads (Go.ToMain2):
// the load is refused with the file's problem in the log, and the game stays in its scene and
// plays on, so the same button can be pressed again.
TEST_P(BadSceneFile, TheRunningGameLogsItAndStaysInItsScene) {
    // Declared before the game, so it is destroyed after it and the paths given to the game stay
    // valid for the game's whole life.
    const ScratchScenes scratch;
    // The bad text is saved as Main2 because that is the scene Go.ToMain2 asks for.
    scratch.write("Main2", GetParam().text);
    scratch.write("Start", sceneJson(R"(
        {"name": "Logic", "scripts": [{"class": "Go"}]},
        {"name": "Go", "size": [200, 100], "button": {"onClick": [{"target": "Logic", "class": "Go", "op": "ToMain2"}]}})"));
    // The counter is static and every case of this test adds to it, so it has to start from 0 each
    // time.
    Go::presses = 0;
    testing_support::TestEngine game(loaderRegistry(), scratch.assets());
    game.loadScene("Start");
    game.frames(1);
    // The second press shows that the refused load left the button and its binding working, not
    // just the scene's name.
    for (int press = 0; press < 2; ++press) {
        game.runner().tap({360, 640}); // Go, at the centre of the screen
        EXPECT_EQ(game.engine().sceneName(), "Start");
        EXPECT_NE(game.engine().find("Go"), nullptr);
    }
    EXPECT_EQ(Go::presses, 2);
    std::string problem = GetParam().problem;
    // The case texts were written for the name Test. The 16 characters of "scenes/Test.json" are
    // swapped for the name used here. A problem reported under a prefab's file, as for
    // prefabs/loop.json, stays as it is.
    if (problem.starts_with("scenes/Test.json")) {
        problem.replace(0, 16, "scenes/Main2.json");
    }
    const auto errors = game.errors();
    // The first refusal alone writes at least two lines: that the load failed, then the first
    // problem of the file. The second press may add more, so the count is only a lower bound.
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors[0], "cannot load scene \"Main2\"; staying in \"Start\"");
    EXPECT_EQ(errors[1], problem);
}

// A valid object to aim bindings at. The cases append text that starts with a comma, so this must
// come first in the list of objects.
const std::string kNav = R"({"name": "Nav", "scripts": [{"class": "Go"}]})";

// An object with one child, that child with one child, and so on, `levels` objects in all;
// the innermost one is `innermost` (an object's JSON text).
std::string objectChain(int levels, const std::string& innermost) {
    std::string text = innermost;
    // The loop starts at 1 because innermost is already one of the levels: objectChain(1, x) is x
    // itself, and objectChain(3, x) is L2 holding L1 holding x. Each round copies all the text so
    // far, so long chains become slow.
    for (int i = 1; i < levels; ++i) {
        text = R"({"name": "L)" + std::to_string(i) + R"(", "children": [)" + text + "]}";
    }
    return text;
}

// The same chain written as one run of text, for chains too long to build by nesting calls.
std::string deepChildren(int levels) {
    // Every object opens a brace and a bracket, so each level of objects adds two levels of JSON
    // nesting. deepChildren(2) gives one A holding another A with an empty list of children.
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += R"({"name": "A", "children": [)";
    }
    for (int i = 0; i < levels; ++i) {
        text += "]}";
    }
    return text;
}

// A JSON array nested `levels` deep.
std::string deepArray(int levels) {
    // Holds nothing but brackets, to stand as a value under a key that the loader has no use for.
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

// The truncated text is 25 characters long, so its error is placed at column 26, just past the
// end. A dangling path is looked up from the top of the scene, which is why A/C is written in
// full. 99999999999 is past 2147483647, the largest 32-bit whole number. The last three cases also
// contain keys that are not valid or objects that are far too deep, yet the limit is the first
// problem: size and nesting are checked before the content.
INSTANTIATE_TEST_SUITE_P(
    Problems, BadSceneFile,
    testing::Values(
        BadFile{"truncated", R"({"objects": [{"name": "A")",
                "scenes/Test.json: not valid JSON at line 1, column 26: syntax error while parsing "
                "object - unexpected end of input; expected '}'"},
        // nlohmann keeps the last of two keys silently: half the scene would vanish.
        BadFile{"two objects lists", R"({"objects": [{"name": "A"}], "objects": [{"name": "B"}]})",
                "scenes/Test.json: not valid JSON: duplicate key \"objects\""},
        BadFile{"a key twice in an object",
                sceneJson(R"({"name": "A", "size": [1, 1], "name": "B"})"),
                "scenes/Test.json: not valid JSON: duplicate key \"name\""},
        BadFile{"no objects list", R"({"things": []})",
                "scenes/Test.json: objects: a scene file needs a list \"objects\""},
        BadFile{"unknown class", sceneJson(R"({"name": "A", "scripts": [{"class": "Nope"}]})"),
                "scenes/Test.json: A: scripts[0].class: unknown script class \"Nope\""},
        BadFile{"unknown field",
                sceneJson(
                    R"({"name": "A", "scripts": [{"class": "Panel", "fields": {"third": "A"}}]})"),
                "scenes/Test.json: A: Panel.third: unknown field of Panel"},
        BadFile{"class-level field",
                sceneJson(
                    R"({"name": "A", "scripts": [{"class": "Sounds", "fields": {"shared": 3}}]})"),
                "scenes/Test.json: A: Sounds.shared: class-level state cannot be set from scene "
                "data"},
        BadFile{
            "dangling reference",
            sceneJson(
                R"({"name": "A", "children": [{"name": "B", "scripts": [{"class": "Panel", "fields": {"first": "A/C"}}]}]})"),
            "scenes/Test.json: A/B: Panel.first: no object at path \"A/C\""},
        BadFile{
            "wrong type",
            sceneJson(
                R"({"name": "A", "scripts": [{"class": "Sounds", "fields": {"level": "loud"}}]})"),
            "scenes/Test.json: A: Sounds.level: expected a number"},
        BadFile{
            "wrong record type",
            sceneJson(
                R"({"name": "A", "scripts": [{"class": "Sounds", "fields": {"entries": [{"name": "x", "loop": 1}]}}]})"),
            "scenes/Test.json: A: Sounds.entries[0].loop: expected true or false"},
        BadFile{
            "missing operation",
            sceneJson(
                kNav +
                R"(, {"name": "B", "button": {"onClick": [{"target": "Nav", "class": "Go", "op": "ToMian2"}]}})"),
            "scenes/Test.json: B: button.onClick[0].op: Go has no operation \"ToMian2\"; did you "
            "mean \"ToMain2\"?"},
        BadFile{
            "class not on target",
            sceneJson(
                kNav +
                R"(, {"name": "B", "button": {"onClick": [{"target": "Nav", "class": "Other", "op": "ToMenu"}]}})"),
            "scenes/Test.json: B: button.onClick[0].target: object \"Nav\" holds no Other"},
        BadFile{
            "argument to a plain operation",
            sceneJson(
                kNav +
                R"(, {"name": "B", "button": {"onClick": [{"target": "Nav", "class": "Go", "op": "ToMenu", "arg": 1}]}})"),
            "scenes/Test.json: B: button.onClick[0].arg: Go.ToMenu takes no argument"},
        BadFile{"missing sprite", sceneJson(R"({"name": "A", "sprite": "test/nothing"})"),
                "scenes/Test.json: A: sprite: no sprite \"test/nothing\" (art/test/nothing.svg or "
                ".png)"},
        BadFile{"sprite outside the art folder",
                sceneJson(R"({"name": "A", "sprite": "../../etc/passwd"})"),
                "scenes/Test.json: A: sprite: \"../../etc/passwd\" is not a sprite name"},
        BadFile{
            "reference without the part",
            sceneJson(
                R"({"name": "A"}, {"name": "B", "scripts": [{"class": "Panel", "fields": {"first": 7}}]})"),
            "scenes/Test.json: B: Panel.first: expected an object path"},
        BadFile{"huge number", sceneJson(R"({"name": "A", "position": [1e300, 0]})"),
                "scenes/Test.json: A: position: expected a number between -1000000 and 1000000"},
        BadFile{"huge size", sceneJson(R"({"name": "A", "size": [1e30, 5]})"),
                "scenes/Test.json: A: size: expected a number between -1000000 and 1000000"},
        BadFile{
            "huge decimal in a field",
            sceneJson(
                R"({"name": "A", "scripts": [{"class": "Sounds", "fields": {"level": 1e300}}]})"),
            "scenes/Test.json: A: Sounds.level: expected a number between -1000000 and "
            "1000000"},
        BadFile{
            "huge whole number in a field",
            sceneJson(
                R"({"name": "A", "scripts": [{"class": "Sounds", "fields": {"count": 99999999999}}]})"),
            "scenes/Test.json: A: Sounds.count: expected a whole number (32-bit)"},
        BadFile{
            "huge argument",
            sceneJson(
                R"({"name": "A", "scripts": [{"class": "Sounds"}]}, {"name": "B", "button": {"onClick": [{"target": "A", "class": "Sounds", "op": "add", "arg": -99999999999}]}})"),
            "scenes/Test.json: B: button.onClick[0].arg: expected a whole number (32-bit)"},
        BadFile{"huge particle count",
                sceneJson(R"({"name": "A", "particles": {"burst": 2000000000}})"),
                "scenes/Test.json: A: particles.burst: expected a whole number from 0 to 1000"},
        BadFile{"huge collider", sceneJson(R"({"name": "A", "collider": {"circle": 1e300}})"),
                "scenes/Test.json: A: collider.circle: expected a number between -1000000 and "
                "1000000"},
        BadFile{"prefab that includes itself", sceneJson(R"({"name": "A", "prefab": "loop"})"),
                "prefabs/loop.json: A/Again: prefab: prefab \"loop\" includes itself"},
        BadFile{"unknown key", sceneJson(R"({"name": "A", "positon": [0, 0]})"),
                "scenes/Test.json: A: positon: unknown key"},
        BadFile{"nameless object", sceneJson(R"({"active": true})"),
                "scenes/Test.json: name: every object needs a non-empty text name"},
        // Both of these overflowed the stack before nesting was limited: building children
        // recursed once per level, and a button binding's JSON was copied level by level.
        BadFile{"objects nested 100000 levels deep", sceneJson(deepChildren(100000)),
                "scenes/Test.json: nested deeper than 256 levels"},
        BadFile{"binding carrying a value nested 100000 levels deep",
                sceneJson(kNav + R"(, {"name": "B", "button": {"onClick": [{"target": "Nav",
                    "class": "Go", "op": "ToMenu", "x": )" +
                          deepArray(100000) + "}]}}"),
                "scenes/Test.json: nested deeper than 256 levels"},
        BadFile{"file larger than the limit",
                sceneJson(R"({"name": "A", "note": ")" +
                          std::string(engine::kLargestJsonFile, 'x') + R"("})"),
                "scenes/Test.json: larger than 4 MiB"}),
    [](const testing::TestParamInfo<BadFile>& info) {
        // gtest allows only letters, digits and underscores in these names, so the readable text
        // in what cannot be used. A case added in the middle renumbers those after it.
        return "case" + std::to_string(info.index);
    });

TEST(SceneLoader, EveryProblemOfAFileIsListedAtOnce) {
    std::vector<engine::LoadProblem> problems;
    build(
        sceneJson(
            R"({"name": "A", "scripts": [{"class": "Nope"}]}, {"name": "B", "sprite": "test/nothing"})"),
        problems);
    // The unknown class in A does not stop the loader from going on to B, so both mistakes can be
    // mended in one go.
    EXPECT_EQ(problems.size(), 2u);
}

TEST(SceneLoader, ASceneNameWithNoFileOrAPathForANameIsAProblem) {
    engine::SceneLoader loader(loaderRegistry(), fixtureAssets(), engine::standardPartReaders());
    std::vector<engine::LoadProblem> problems;
    EXPECT_TRUE(loader.loadScene("Nowhere", problems).empty());
    // This path leads back into the scenes folder, but it is refused as a name before any question
    // of whether a file is there.
    EXPECT_TRUE(loader.loadScene("../scenes/Probes", problems).empty());
    // Both loads add to the same list, in the order of the calls.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].text(), "scenes/Nowhere.json: no scene file for \"Nowhere\"");
    EXPECT_EQ(problems[1].text(),
              "scenes/../scenes/Probes.json: \"../scenes/Probes\" is not a scene name");
}

// A single file cannot reach 128: the scene's own brace and bracket take 2 levels of JSON, each
// object with children 2 and the innermost 1. 127 nested objects need 2 + 126 * 2 + 1 = 255
// levels, and one more would need 257, past the limit of 256. A prefab is a file of its own and
// starts its count afresh, so the depth of objects needs a limit too.
TEST(SceneLoader, ObjectsNestMoreThan128LevelsOnlyThroughPrefabsAndThatIsAProblem) {
    testing_support::ScratchFolder assets;
    // 100 objects: L99 at the root, down to L1, and Top inside it. The file has 99 * 2 + 1 = 199
    // levels of JSON, well within the limit for one file.
    assets.write("prefabs/tower.json", objectChain(100, R"({"name": "Top"})"));
    // The second path, for sounds, is left empty, as these scenes name no clips.
    engine::SceneLoader loader(loaderRegistry(), {assets.root(), {}},
                               engine::standardPartReaders());
    std::vector<engine::LoadProblem> problems;

    // 29 levels of the scene, the last one the prefab's root, and 99 more of the prefab below
    // it: 128 in all, the most there may be.
    auto roots = loader.loadSceneText(
        "scenes/Tall.json", sceneJson(objectChain(29, R"({"name": "Base", "prefab": "tower"})")),
        problems);
    ASSERT_TRUE(problems.empty()) << problems.front().text();
    ASSERT_EQ(roots.size(), 1u);

    // One more level above the same prefab: 30 + 99 = 129. Base counts once, being both the last
    // object of the scene and the root of the prefab.
    roots = loader.loadSceneText(
        "scenes/Tall.json", sceneJson(objectChain(30, R"({"name": "Base", "prefab": "tower"})")),
        problems);
    EXPECT_TRUE(roots.empty());
    // The list was still empty after the first load, so this one problem comes from the second.
    // Going too deep is reported once.
    ASSERT_EQ(problems.size(), 1u);
    // The problem is placed in the prefab, whose list of children goes too deep, and not in the
    // scene that uses it.
    EXPECT_EQ(problems[0].file, "prefabs/tower.json");
    EXPECT_EQ(problems[0].field, "children");
    EXPECT_EQ(problems[0].message, "objects nested deeper than 128 levels (prefab contents count)");
}

TEST(SceneLoader, SceneAndPrefabFilesLargerThanTheLimitAreProblems) {
    testing_support::ScratchFolder assets;
    // Valid JSON at twice the limit. A read that stops soon after the limit cuts it in the middle
    // of the note, and the problem must still be the size, not a syntax error.
    const std::string huge =
        R"({"objects": [], "note": ")" + std::string(2 * engine::kLargestJsonFile, 'x') + R"("})";
    assets.write("scenes/Huge.json", huge);
    assets.write("prefabs/huge.json", huge);
    engine::SceneLoader loader(loaderRegistry(), {assets.root(), {}},
                               engine::standardPartReaders());
    std::vector<engine::LoadProblem> problems;
    EXPECT_TRUE(loader.loadScene("Huge", problems).empty());
    // A prefab is a single object, so a failed load gives null where a scene gives an empty list.
    EXPECT_EQ(loader.loadPrefab("huge", problems), nullptr);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].text(), "scenes/Huge.json: larger than 4 MiB");
    EXPECT_EQ(problems[1].text(), "prefabs/huge.json: larger than 4 MiB");
}

} // namespace

namespace {

TEST(SceneLoader, ALiveBindingCallsTheLiveInstanceOfItsClassAtClickTime) {
    // The counter is static, so what an earlier test left in it must not count here.
    Counter::taps = 0;
    testing_support::TestEngine game(loaderRegistry());
    // The live binding names a class and no target. Its only Counter sits on an inactive object,
    // and the scene must still load, because the instance is looked for at the click and not while
    // loading.
    game.loadSceneText("S", sceneJson(R"(
        {"name": "Later", "active": false, "scripts": [{"class": "Counter"}]},
        {"name": "B", "size": [100, 100], "button": {"onClick": [{"live": true, "class": "Counter", "op": "tap"}]}})"));
    // B is given no position and so lies at the centre of the screen, where this tap lands.
    game.runner().tap({360, 640});
    EXPECT_EQ(Counter::taps, 0);
    // A click that finds no instance is logged and otherwise does nothing. Comparing the whole
    // list also shows that loading the scene logged no error.
    EXPECT_EQ(game.errors(), std::vector<std::string>{"no live Counter for Counter.tap"});
    // Nothing is loaded again: the same binding finds the Counter on the next click because its
    // object is now active.
    game.object("Later")->setActive(true);
    game.runner().tap({360, 640});
    EXPECT_EQ(Counter::taps, 1);
}

} // namespace

namespace {

TEST(SceneLoaderLinks, ASceneLinkedFromOutsideTheAssetsIsReadAndSaidSo) {
    testing_support::ScratchFolder assets;
    testing_support::ScratchFolder elsewhere;
    elsewhere.write("Title.json", R"({"objects": [{"name": "A"}]})");
    // create_symlink does not make missing folders, so scenes must exist before the link is put in
    // it.
    std::filesystem::create_directories(assets.root() / "scenes");
    std::filesystem::create_symlink(elsewhere.root() / "Title.json",
                                    assets.root() / "scenes/Title.json");
    // The log is shared by the whole process, and the count of lines below would include those of
    // earlier tests.
    engine::log::clear();
    engine::log::setEcho(false);
    // No part readers are passed, as the scene holds a bare object with only a name. The same
    // loader serves both loads below.
    engine::SceneLoader loader(loaderRegistry(), {assets.root(), assets.root() / "generated"});
    std::vector<engine::LoadProblem> problems;
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(loader.loadScene("Title", problems).size(), 1u);
    }
    // The link is only a notice in the log; as a problem it would have kept the scene from
    // loading.
    EXPECT_TRUE(problems.empty());
    // One line, not one per load.
    ASSERT_EQ(engine::log::lines().size(), 1u);
    // The line must name both ends, the path inside the assets and the file it leads to, so that a
    // reader can see where the scene really comes from.
    EXPECT_NE(engine::log::lines()[0].text.find("scenes/Title.json is a link out of the assets "
                                                "folder, to " +
                                                (elsewhere.root() / "Title.json").string()),
              std::string::npos)
        << engine::log::lines()[0].text;
}

} // namespace
