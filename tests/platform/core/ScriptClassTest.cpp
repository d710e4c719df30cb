// ClassBuilder registers members that a script class inherits from a base class: a single
// field, a numbered array family and an array of records, each under the name the class gives
// it. The loader fills them and the slots read them in the live script, also when the base is
// not the first part of the object (a second base after engine::Script, at another address).
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/systems/StandardSystems.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestRegistry.h"

#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Step {
    std::string label;
    int count = 0;
};

// A script base that holds the shared members, as the dress-up bases do.
class ItemHolder : public engine::Script {
  public:
    engine::SceneObject* target = nullptr;
    std::array<engine::SceneObject*, 3> item{};
};

// A plain base beside engine::Script: its members sit after the script part of the object.
struct Tuning {
    std::array<int, 2> level{};
    std::vector<Step> steps;
};

class Holder : public ItemHolder, public Tuning {
  public:
    bool own = false;

    static void describe(engine::ClassBuilder<Holder>& c) {
        engine::RecordBuilder<Step> step;
        step.field("label", &Step::label).field("count", &Step::count);
        // &Holder::target is a member pointer of ItemHolder, &Holder::level one of Tuning.
        c.field("chosen", &Holder::target)
            .fields("item", &Holder::item)
            .fields("level", &Holder::level, 1)
            .records("steps", "steps", &Holder::steps, step)
            .field("own", &Holder::own);
    }
};

const engine::ScriptRegistry& holderRegistry() {
    return testing_support::registryOf<Holder>({"Holder"});
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// Loads one scene through the loader; expects it to be clean.
std::vector<std::unique_ptr<engine::SceneObject>> load(const std::string& objects) {
    std::vector<engine::LoadProblem> problems;
    engine::SceneLoader loader(holderRegistry(), testing_support::fixtureAssets(),
                               engine::standardPartReaders());
    auto roots =
        loader.loadSceneText("scenes/Test.json", testing_support::sceneJson(objects), problems);
    EXPECT_TRUE(problems.empty()) << problems.front().text();
    return roots;
}

engine::FieldValue read(engine::Script& script, const std::string& field) {
    const engine::FieldInfo* info = holderRegistry().find("Holder")->findField(field);
    EXPECT_NE(info, nullptr) << field;
    return info ? engine::readSlot(info->slot(&script, 0)) : engine::FieldValue{};
}

TEST(InheritedFields, ListUnderTheClassNamesInDeclaredOrder) {
    EXPECT_EQ(lines(holderRegistry().listing()),
              (std::vector<std::string>{"Holder class", "Holder field chosen object",
                                        "Holder field item0 object", "Holder field item1 object",
                                        "Holder field item2 object", "Holder field level1 int",
                                        "Holder field level2 int", "Holder field steps steps",
                                        "Holder field own bool"}));
}

TEST(InheritedFields, TheLoaderFillsInheritedFieldsFamiliesAndRecords) {
    auto roots = load(R"({"name": "A"}, {"name": "B"},
        {"name": "Logic", "scripts": [{"class": "Holder", "fields": {
            "chosen": "B", "item0": "A", "item2": "B", "level1": 7, "level2": -3,
            "steps": [{"label": "one", "count": 1}, {"label": "two", "count": 2}],
            "own": true}}]})");
    ASSERT_EQ(roots.size(), 3u);
    const engine::SceneObject* a = roots[0].get();
    const engine::SceneObject* b = roots[1].get();
    auto& holder = static_cast<Holder&>(*roots[2]->scripts()[0]);
    EXPECT_EQ(holder.target, b);
    EXPECT_EQ(holder.item,
              (std::array<engine::SceneObject*, 3>{roots[0].get(), nullptr, roots[1].get()}));
    EXPECT_EQ(holder.level, (std::array<int, 2>{7, -3}));
    ASSERT_EQ(holder.steps.size(), 2u);
    EXPECT_EQ(holder.steps[1].label, "two");
    EXPECT_EQ(holder.steps[1].count, 2);
    EXPECT_TRUE(holder.own);
    // The slots read the same members back.
    EXPECT_EQ(read(holder, "chosen"), engine::FieldValue(b));
    EXPECT_EQ(read(holder, "item0"), engine::FieldValue(a));
    EXPECT_EQ(read(holder, "item1"),
              engine::FieldValue(static_cast<const engine::SceneObject*>(nullptr)));
    EXPECT_EQ(read(holder, "level2"), engine::FieldValue(-3));
}

TEST(InheritedFields, SlotsReachTheMembersOfTheScriptTheyAreGiven) {
    Holder first, second;
    first.level = {1, 2};
    second.level = {10, 20};
    second.steps = {{"x", 5}};
    EXPECT_EQ(read(first, "level2"), engine::FieldValue(2));
    EXPECT_EQ(read(second, "level1"), engine::FieldValue(10));
    const engine::FieldInfo* steps = holderRegistry().find("Holder")->findField("steps");
    ASSERT_NE(steps, nullptr);
    ASSERT_NE(steps->records, nullptr);
    EXPECT_EQ(steps->records->size(first), 0u);
    EXPECT_EQ(steps->records->size(second), 1u);
    steps->records->resize(first, 3);
    EXPECT_EQ(first.steps.size(), 3u);
    const engine::FieldInfo& count = steps->records->elementFields[1];
    EXPECT_EQ(engine::readSlot(count.slot(&second, 0)), engine::FieldValue(5));
}

} // namespace
