// The part store of a scene object (SceneObject::part, addPart, parts, removePart) and how core
// treats a part it does not know: a part type of this test's own, with its own reader, filled
// into a script field, copied with a template and pointed at the copy's objects.
#include "platform/core/SceneObject.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/ScriptRegistry.h"
#include "tests/support/platform/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Exercises the part store twice: directly through addPart, part, parts and removePart, and
// through scene text read by a SceneLoader. PartOfItsOwnTest::load gives that loader readTag for
// the word "tag" and the registry that knows TagHolder, then hands the built roots to the engine
// if no problem was reported. The tests then compare pointers, since what matters is which object
// or part a reference ends at. Destructions of Tag are counted in this one global, which the
// fixture zeroes before each test.
int destroyedTags = 0;

// A part that core has never heard of: a label, and an object it points at.
struct Tag : engine::Part {
    // Neither several nor copied is set here, so a Tag gets the default treatment: a second one
    // replaces the first, and a template copy takes it along.
    static constexpr engine::PartTraits kPart{.name = "tag", .fieldWord = "tag"};

    std::string label;
    // Not owned. Stays null when the scene gives no "points", otherwise it is set by the callback
    // that readTag leaves with the load.
    engine::SceneObject* points = nullptr;

    explicit Tag(std::string text = "") : label(std::move(text)) {}
    // Copies points as it is, so a fresh copy still points into the template until remapObjects
    // has run.
    Tag(const Tag&) = default;
    ~Tag() { ++destroyedTags; }

    // Stores whatever the remap answers for the old target; for the template's own root that is
    // the root of the copy.
    void remapObjects(const engine::ObjectRemap& remap) { points = remap(points); }
};

// A part a template copy leaves behind.
struct Scratch : engine::Part {
    static constexpr engine::PartTraits kPart{
        .name = "scratch", .fieldWord = nullptr, .copied = false};
};

// "tag": { "label": "...", "points": PATH }
void readTag(const nlohmann::json& value, engine::SceneObject& object, const engine::Where& where,
             engine::PartLoad& load) {
    // The part has to exist in the object before the path is handed on, because the callback below
    // writes into it. A missing label becomes an empty text.
    Tag& tag = object.addPart<Tag>(value.value("label", ""));
    if (value.contains("points")) {
        // The lambda holds the Tag by reference, so the part must stay alive at the same address
        // until the load calls back. where.at("points") makes a problem name this field rather
        // than the whole tag.
        load.referLater(where.at("points"), value["points"].get<std::string>(),
                        [&tag](engine::SceneObject* target) { tag.points = target; });
    }
}

// Holds a field of the test's part type.
class TagHolder : public engine::Script {
  public:
    Tag* tag = nullptr;
    // The scene gives an object's path, but the member receives that object's Tag: "Marked" ends
    // up as the address of Marked's part.
    static void describe(engine::ClassBuilder<TagHolder>& c) { c.field("tag", &TagHolder::tag); }
};

const engine::ScriptRegistry& holderRegistry() {
    // Built on the first call and kept for the whole run, so the engine, the loader and the tests
    // can all hold references to the same registry.
    static const engine::ScriptRegistry r = [] {
        engine::ScriptRegistry registry;
        registry.add<TagHolder>("TagHolder");
        return registry;
    }();
    return r;
}

class SceneObjectTest : public testing::Test {
  protected:
    void SetUp() override { destroyedTags = 0; }
};

TEST_F(SceneObjectTest, APartIsFoundByTypeAndAnotherOfASingleKindReplacesIt) {
    {
        // The inner block ends the object's life before the last check, which expects two
        // destructions: one by replacement, one with the object.
        engine::SceneObject o("O");
        EXPECT_EQ(o.part<Tag>(), nullptr);
        Tag& first = o.addPart<Tag>("first");
        EXPECT_EQ(first.owner, &o);
        EXPECT_EQ(o.part<Tag>(), &first);
        EXPECT_EQ(o.part<Scratch>(), nullptr) << "another type is not found by this one's key";

        // Leaves the reference first dangling, so the checks after it look the part up again.
        o.addPart<Tag>("second");
        EXPECT_EQ(destroyedTags, 1) << "the replaced part is destroyed";
        ASSERT_NE(o.part<Tag>(), nullptr);
        EXPECT_EQ(o.part<Tag>()->label, "second");
        EXPECT_EQ(o.parts<Tag>().size(), 1u);
    }
    EXPECT_EQ(destroyedTags, 2) << "the object destroys the parts it carries";
}

TEST_F(SceneObjectTest, PartsOfAKindThatComesSeveralKeepTheirOrderAmongOthers) {
    engine::SceneObject o("O");
    engine::AudioSource& a = o.addPart<engine::AudioSource>();
    o.addPart<Tag>("between");
    engine::AudioSource& b = o.addPart<engine::AudioSource>();
    engine::AudioSource& c = o.addPart<engine::AudioSource>();

    std::vector<engine::AudioSource*> walked;
    for (engine::AudioSource& s : o.parts<engine::AudioSource>()) {
        walked.push_back(&s);
    }
    EXPECT_EQ(walked, (std::vector<engine::AudioSource*>{&a, &b, &c}));
    EXPECT_EQ(o.part<engine::AudioSource>(), &a);

    // The reference a is dead after this; the later checks use b and c only, and b moves up to be
    // the one part() finds.
    o.removePart(a);
    walked.clear();
    for (engine::AudioSource& s : o.parts<engine::AudioSource>()) {
        walked.push_back(&s);
    }
    EXPECT_EQ(walked, (std::vector<engine::AudioSource*>{&b, &c}));
    EXPECT_EQ(o.part<engine::AudioSource>(), &b);
    ASSERT_NE(o.part<Tag>(), nullptr) << "removing one part leaves the others";

    o.removePart(*o.part<Tag>());
    EXPECT_EQ(o.part<Tag>(), nullptr);
    EXPECT_EQ(destroyedTags, 1);
}

class PartOfItsOwnTest : public SceneObjectTest {
  protected:
    std::vector<engine::LoadProblem> load(const std::string& objects) {
        std::vector<engine::LoadProblem> problems;
        engine::SceneLoader loader(holderRegistry(), game.engine().assets(),
                                   {engine::PartReader{"tag", &readTag}});
        auto roots = loader.loadSceneText("S", testing_support::sceneJson(objects), problems);
        // With problems the roots are dropped on return and the engine keeps the scene it had.
        if (problems.empty()) {
            game.engine().setScene("S", std::move(roots));
        }
        return problems;
    }

    testing_support::TestEngine game{holderRegistry()};
};

TEST_F(PartOfItsOwnTest, AScriptFieldOfThePartTypeIsFilledFromAPathOrNamesThePartItLacks) {
    ASSERT_TRUE(load(R"({"name": "Holder", "scripts": [{"class": "TagHolder",
                                                         "fields": {"tag": "Marked"}}]},
                        {"name": "Marked", "tag": {"label": "m"}})")
                    .empty());
    const auto* holder = game.live<TagHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->tag, game.object("Marked")->part<Tag>());
    EXPECT_EQ(holderRegistry().find("TagHolder")->findField("tag")->typeWord, "tag");

    // "Plain" does exist, so the path itself resolves and the single problem is about the missing
    // part.
    const auto problems = load(R"({"name": "Holder", "scripts": [{"class": "TagHolder",
                                                                  "fields": {"tag": "Plain"}}]},
                                  {"name": "Plain"})");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].text().find("object \"Plain\" has no tag"), std::string::npos)
        << problems[0].text();
}

TEST_F(PartOfItsOwnTest, ATemplateCopyCopiesItsPartsPointedAtTheCopyAndLeavesTheUncopiedOnes) {
    // References run both ways inside the template: the root's script down to Inner's tag, and
    // that tag back up to the root. Both have to be redirected in the copy.
    ASSERT_TRUE(load(R"({"name": "Template", "scripts": [{"class": "TagHolder",
                                                           "fields": {"tag": "Template/Inner"}}],
                         "children": [{"name": "Inner", "tag": {"label": "in",
                                                                "points": "Template"}}]},
                        {"name": "Outside", "tag": {"label": "out", "points": "Outside"}})")
                    .empty());
    engine::SceneObject& original = *game.object("Template");
    // Added in code because the loader here is given a reader for "tag" alone.
    original.addPart<Scratch>();

    engine::SceneObject& copy = game.engine().instantiate(original, {0, 0});
    const Tag* inner = copy.child(0)->part<Tag>();
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner, original.child(0)->part<Tag>());
    EXPECT_EQ(inner->owner, copy.child(0));
    EXPECT_EQ(inner->label, "in");
    EXPECT_EQ(inner->points, &copy) << "a reference inside the template points at the copy";
    EXPECT_EQ(static_cast<TagHolder&>(*copy.scripts().front()).tag, inner);
    EXPECT_EQ(copy.part<Scratch>(), nullptr) << "a part that says so is not copied";
    EXPECT_NE(original.part<Scratch>(), nullptr);
}

} // namespace
