// The item group rule and its five variants, through the engine: the end state of every
// object of the character after one item operation, and the order of "click" and the star
// burst. Every item operation of the four level scene classes is also tapped twice from the
// scene's start state: once on, once off again, one click each, no counter touched.
#include "game/dressup/OperationLevel1.h"
#include "game/dressup/OperationLevel11.h"
#include "game/dressup/OperationLevel2.h"
#include "game/dressup/OperationLevel22.h"
#include "tests/game/dressup/DressupScenes.h"
#include "tests/support/platform/CaseName.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

using dressup_test::characterScene;
using dressup_test::cues;
using dressup_test::ownFlags;
using testing_support::TestGame;

using States = std::vector<std::pair<std::string, bool>>;
using Cues = std::vector<std::string>;

const Cues kPutOn{"click", "burst"};
const Cues kTakeOff{"burst", "click"};
const Cues kClickOnly{"click"};

bool isMakeup(const std::string& className) {
    return className == "OperationLevel1";
}

// The level scene of a class: the make-up scene fixture, or a dress-up character scene.
std::string rootOf(const std::string& className) {
    return isMakeup(className) ? "Face" : "Girl";
}

void loadLevel(TestGame& game, const std::string& className) {
    if (isMakeup(className)) {
        game.loadScene("makeup_level");
    } else {
        game.loadSceneText("Level", characterScene(className));
    }
    game.frames(1); // scene start
}

void setCounters(int value) {
    game::OperationLevel2::ShowButtondone = value;
    game::OperationLevel22::ShowButtondone = value;
    game::OperationLevel11::ShowButtondone = value;
    game::OperationLevel1::ShowButtondone = value;
}

void expectCounters(int value) {
    EXPECT_EQ(game::OperationLevel2::ShowButtondone, value);
    EXPECT_EQ(game::OperationLevel22::ShowButtondone, value);
    EXPECT_EQ(game::OperationLevel11::ShowButtondone, value);
    EXPECT_EQ(game::OperationLevel1::ShowButtondone, value);
}

struct ToggleCase {
    std::string label;
    std::string className;
    std::string op;
    States before;  // own flags set before the tap (names under the character)
    States changes; // the own flags the tap changes; every other object keeps its flag
    Cues cues;
};

void PrintTo(const ToggleCase& c, std::ostream* out) {
    *out << c.className << "." << c.op << " (" << c.label << ")";
}

class ItemToggle : public testing::TestWithParam<ToggleCase> {};

TEST_P(ItemToggle, ChangesTheGroupAndPlaysClickAndBurstInOrder) {
    const ToggleCase& c = GetParam();
    TestGame game;
    loadLevel(game, c.className);
    const std::string root = rootOf(c.className);
    for (const auto& [name, active] : c.before) {
        game.object(root + "/" + name)->setActive(active);
    }
    setCounters(2);
    auto expected = ownFlags(game, root);
    for (const auto& [name, active] : c.changes) {
        expected[root + "/" + name] = active;
    }
    const std::size_t mark = game.engine().trace().size();

    ASSERT_TRUE(
        game.engine().callOperation(*game.object("Logic"), c.className, c.op, std::nullopt));

    EXPECT_EQ(ownFlags(game, root), expected);
    EXPECT_EQ(cues(game, mark), c.cues);
    expectCounters(2);
}

// The item group rule of one group of one class: put-on from the bare item, switching from
// one choice to another, take-off, and both with several members active at the start.
std::vector<ToggleCase> ruleCases(const std::string& cls, const std::string& g, int last) {
    auto item = [&](int k) { return g + std::to_string(k); };
    auto op = [&](int k) { return g + std::to_string(k) + "click"; };
    std::vector<ToggleCase> out;
    out.push_back(
        {"put on from bare", cls, op(last), {}, {{item(last), true}, {item(0), false}}, kPutOn});
    out.push_back({"switch",
                   cls,
                   op(1),
                   {{item(2), true}, {item(0), false}},
                   {{item(1), true}, {item(2), false}},
                   kPutOn});
    out.push_back({"take off",
                   cls,
                   op(last),
                   {{item(last), true}, {item(0), false}},
                   {{item(last), false}, {item(0), true}},
                   kTakeOff});
    // The first put-on in a group that starts with several members active leaves only the
    // tapped item; a take-off hides only the tapped item and leaves the others.
    out.push_back({"put on among several",
                   cls,
                   op(2),
                   {{item(1), true}, {item(last), true}},
                   {{item(2), true}, {item(0), false}, {item(1), false}, {item(last), false}},
                   kPutOn});
    out.push_back({"take off among several",
                   cls,
                   op(last),
                   {{item(0), false}, {item(1), true}, {item(last), true}},
                   {{item(last), false}, {item(0), true}},
                   kTakeOff});
    return out;
}

std::vector<ToggleCase> allCases() {
    std::vector<ToggleCase> out;
    auto add = [&](std::vector<ToggleCase> more) {
        out.insert(out.end(), more.begin(), more.end());
    };
    for (const char* cls : {"OperationLevel2", "OperationLevel22", "OperationLevel11"}) {
        add(ruleCases(cls, "Earrings", 6));
        add(ruleCases(cls, "jewelry", 6));
        add(ruleCases(cls, "Sunglasses", 4));
        add(ruleCases(cls, "hair", 6));
        if (std::string(cls) != "OperationLevel22") {
            add(ruleCases(cls, "bug", 6)); // no hand in these two classes
        }
        // Dresses: the rule's end state, Dress0 hidden last.
        add({{"dress on", cls, "Dress12click", {}, {{"Dress12", true}, {"Dress0", false}}, kPutOn},
             {"dress switch",
              cls,
              "Dress3click",
              {{"Dress0", false}, {"Dress11", true}},
              {{"Dress3", true}, {"Dress11", false}},
              kPutOn},
             {"dress among several",
              cls,
              "Dress5click",
              {{"Dress1", true}, {"Dress12", true}},
              {{"Dress5", true}, {"Dress0", false}, {"Dress1", false}, {"Dress12", false}},
              kPutOn},
             {"dress off",
              cls,
              "Dress7click",
              {{"Dress7", true}, {"Dress0", false}},
              {{"Dress7", false}, {"Dress0", true}},
              kTakeOff}});
        // Socks: stock0 is never touched; a take-off leaves no sock and plays no burst.
        add({{"sock on", cls, "Showstock2", {}, {{"stock2", true}}, kPutOn},
             {"sock switch",
              cls,
              "Showstock3",
              {{"stock1", true}, {"stock2", true}},
              {{"stock3", true}, {"stock1", false}, {"stock2", false}},
              kPutOn},
             {"sock off",
              cls,
              "Showstock1",
              {{"stock1", true}, {"stock0", false}},
              {{"stock1", false}},
              kClickOnly}});
    }
    // Bug items with the hand (OperationLevel22).
    add({{"bug on hides hand",
          "OperationLevel22",
          "bug4click",
          {{"bug2", true}},
          {{"bug4", true}, {"bug0", false}, {"bug2", false}, {"hand", false}},
          kPutOn},
         {"bug off shows hand",
          "OperationLevel22",
          "bug4click",
          {{"bug4", true}, {"bug0", false}, {"hand", false}},
          {{"bug4", false}, {"bug0", true}, {"hand", true}},
          kTakeOff}});
    // Flowers of OperationLevel22: flower0 is never hidden; a take-off plays no burst.
    add({{"flower on beside flower0",
          "OperationLevel22",
          "Showflower2",
          {},
          {{"flower2", true}},
          kPutOn},
         {"flower switch",
          "OperationLevel22",
          "Showflower3",
          {{"flower0", false}, {"flower1", true}},
          {{"flower3", true}, {"flower1", false}},
          kPutOn},
         {"flower off",
          "OperationLevel22",
          "Showflower2",
          {{"flower0", false}, {"flower2", true}},
          {{"flower2", false}, {"flower0", true}},
          kClickOnly}});
    // Flowers with hands of OperationLevel11: hand2 holds a flower, hand1 is empty; every tap
    // plays the burst.
    for (const char* op : {"Showflower1", "Showflower3"}) {
        const std::string flower = std::string("flower") + op[10];
        add({{"flower on takes hand2",
              "OperationLevel11",
              op,
              {},
              {{flower, true}, {"hand1", false}, {"hand2", true}},
              kPutOn},
             {"flower on with another on",
              "OperationLevel11",
              op,
              {{"flower2", true}, {"flower0", false}},
              {{flower, true}, {"flower2", false}, {"hand1", false}, {"hand2", true}},
              kPutOn},
             {"flower off gives hand1",
              "OperationLevel11",
              op,
              {{flower, true}, {"flower0", false}, {"hand1", false}, {"hand2", true}},
              {{flower, false}, {"flower0", true}, {"hand1", true}, {"hand2", false}},
              Cues{"click", "burst"}}});
    }
    // The make-up groups apply the rule without exception.
    for (const char* g : {"lips", "eyeshade", "blush", "mascara", "eye"}) {
        add(ruleCases("OperationLevel1", g, 6));
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, ItemToggle, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<ToggleCase>& info) {
                             std::string name = info.param.className + "_" + info.param.op + "_";
                             for (char ch : info.param.label) {
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// The object an item operation is for: "Earrings3click" -> Earrings3, "Showstock2" -> stock2,
// "Showflower1" -> flower1.
std::string itemOf(const std::string& op) {
    std::string name = op;
    if (name.rfind("Show", 0) == 0) {
        name = name.substr(4);
    }
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "click") == 0) {
        name.resize(name.size() - 5);
    }
    return name;
}

class EveryItemOperation : public testing::TestWithParam<const char*> {};

TEST_P(EveryItemOperation, PutsItsOwnItemOnThenOffWithOneClickEach) {
    const std::string cls = GetParam();
    const engine::ScriptClass* c = testing_support::gameRegistry().find(cls);
    ASSERT_NE(c, nullptr);
    for (const auto& op : c->ops) {
        SCOPED_TRACE(op.name);
        TestGame game;
        loadLevel(game, cls);
        const std::string root = rootOf(cls);
        setCounters(4);
        const auto start = ownFlags(game, root);
        auto& logic = *game.object("Logic");

        game.engine().callOperation(logic, cls, op.name, std::nullopt);
        EXPECT_TRUE(game.object(root + "/" + itemOf(op.name))->activeSelf());
        EXPECT_EQ(game.soundsPlayed(), (Cues{"music", "click"}));

        game.engine().callOperation(logic, cls, op.name, std::nullopt);
        EXPECT_EQ(ownFlags(game, root), start);
        EXPECT_EQ(game.soundsPlayed(), (Cues{"music", "click", "click"}));
        expectCounters(4);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, EveryItemOperation,
                         testing::Values("OperationLevel2", "OperationLevel22", "OperationLevel11",
                                         "OperationLevel1"),
                         testing_support::CaseNamedByText());

// A tap on an item button runs the operation bound to it in scene data, by its authored name.
TEST(ItemButtons, ABoundButtonRunsItsItemOperation) {
    TestGame game;
    game.loadSceneText("Level", characterScene("OperationLevel22", R"(
        {"name": "Pick", "position": [0, 400], "size": [100, 100],
         "button": {"onClick": [{"target": "Logic", "class": "OperationLevel22",
                                 "op": "Earrings5click"}]}})"));
    game.frames(1);
    game.runner().tap({360, 1040});
    EXPECT_TRUE(game.object("Girl/Earrings5")->activeSelf());
    EXPECT_FALSE(game.object("Girl/Earrings0")->activeSelf());
    game.runner().tap({360, 1040});
    EXPECT_FALSE(game.object("Girl/Earrings5")->activeSelf());
    EXPECT_TRUE(game.object("Girl/Earrings0")->activeSelf());
}

} // namespace
