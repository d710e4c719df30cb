// The replay scripts ActiveOLevel1..ActiveOLevel6 put a record back on a show character: the
// recorded items shown, the bare item hidden under a choice, the hands set with their group,
// never a choice hidden.
#include "tests/game/dressup/DressupScenes.h"
#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>

namespace {

using dressup_test::boundScript;
using dressup_test::character;
using dressup_test::characterScene;
using dressup_test::ownFlags;
using dressup_test::setStaticBool;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;
using States = std::vector<std::pair<std::string, bool>>;

const char* const kReplayClasses[] = {"ActiveOLevel1", "ActiveOLevel2", "ActiveOLevel3",
                                      "ActiveOLevel4", "ActiveOLevel5", "ActiveOLevel6"};

// "ActiveOLevel4" -> "ActiveLevel4": the record a replay class reads.
std::string recordOf(const std::string& replayClass) {
    // Only the last character is taken, so this holds for one-digit class numbers. An empty name
    // would make size() - 1 wrap around and substr throw.
    return "ActiveLevel" + replayClass.substr(replayClass.size() - 1);
}

bool hasFlowers(const std::string& replayClass) {
    // For classes 3 and 6 the tests set no flower flag and expect flower0 to stay as it was.
    return replayClass != "ActiveOLevel3" && replayClass != "ActiveOLevel6";
}

// Runs no frame itself, so a test can still set flags and item states before the first replay
// pass.
void loadShow(TestGame& game, const std::string& replayClass) {
    game.loadSceneText("Show", sceneJson(registryObject() + "," + character("Show") +
                                         R"(, {"name": "Replay", "scripts": [)" +
                                         boundScript(replayClass, "Show") + "]}"));
}

void set(TestGame& game, const States& states) {
    for (const auto& [name, active] : states) {
        game.object("Show/" + name)->setActive(active);
    }
}

// Takes the map by value, so the caller's flags stay as they were. A name that is not in the map
// is added by operator[], which makes the later comparison fail instead of passing unnoticed.
std::map<std::string, bool> with(std::map<std::string, bool> flags, const States& changes) {
    for (const auto& [name, active] : changes) {
        flags["Show/" + name] = active;
    }
    return flags;
}

class EveryReplayClass : public testing::TestWithParam<const char*> {};

// An empty record, as in a fresh process before the dress-up scene is played.
TEST_P(EveryReplayClass, AnEmptyRecordChangesNothingHandsIncluded) {
    TestGame game;
    loadShow(game, GetParam());
    set(game, {{"hand1", false}, {"hand2", true}, {"Dress0", false}});
    // Dress0 is hidden and the hands are swapped, so a pass that took an empty record for the bare
    // outfit would show up in the comparison.
    const auto before = ownFlags(game, "Show");
    game.frames(3);
    EXPECT_EQ(ownFlags(game, "Show"), before);
}

// The record of Dress3, Earrings5 and every other group's bare item; the show character's
// bare items and hands start in the opposite state so that every step shows.
TEST_P(EveryReplayClass, PutsTheRecordedOutfitOn) {
    const std::string cls = GetParam();
    const std::string record = recordOf(cls);
    TestGame game;
    loadShow(game, cls);
    // One flag per group. The sock flags are named "socks" while the items on the character are
    // named "stock": socksisactive0 stands for stock0.
    for (const char* flag :
         {"Dressisactive3", "Earringsisactive5", "hairisactive0", "socksisactive0",
          "Sunglassesisactive0", "jewelryisactive0", "bugisactive0"}) {
        setStaticBool(record, flag, true);
    }
    if (hasFlowers(cls)) {
        setStaticBool(record, "flowerisactive0", true);
    }
    // Dress0 and Earrings0 are left out because the recorded choices hide them. flower0 starts
    // hidden for every class, and stays hidden for those without a flower flag.
    const States bare{{"hair0", false},    {"stock0", false}, {"Sunglasses0", false},
                      {"jewelry0", false}, {"bug0", false},   {"flower0", false},
                      {"hand1", false},    {"hand2", true},   {"hand", false}};
    set(game, bare);
    States expected{{"Dress3", true},      {"Dress0", false},  {"Earrings5", true},
                    {"Earrings0", false},  {"hair0", true},    {"stock0", true},
                    {"Sunglasses0", true}, {"jewelry0", true}, {"bug0", true}};
    if (hasFlowers(cls)) {
        expected.push_back({"flower0", true});
    }
    // Class 1 sets both hands from the flower group: the bare flower0 shows hand1 and hides hand2,
    // the reverse of the start state.
    if (cls == "ActiveOLevel1") {
        expected.insert(expected.end(), {{"hand1", true}, {"hand2", false}});
    }
    // Classes 2 and 4 tie hand2 to the bug group: the bare bug0 leaves it shown, as it starts
    // here, and a chosen bug hides it.
    if (cls == "ActiveOLevel2" || cls == "ActiveOLevel4") {
        expected.push_back({"hand2", true});
    }
    // Read after the start state is set and before the pass, so an item that is not listed in
    // expected must keep its flag.
    const auto want = with(ownFlags(game, "Show"), expected);
    game.frames(1);
    EXPECT_EQ(ownFlags(game, "Show"), want);
}

INSTANTIATE_TEST_SUITE_P(Classes, EveryReplayClass, testing::ValuesIn(kReplayClasses),
                         testing_support::CaseNamedByText());

struct HandCase {
    const char* className;
    // With a single flag true, the other groups have no record and must stay untouched, so a
    // change of the hands can only come from this flag's group.
    const char* flag; // the one true flag of the record
    States before;    // the show character before the pass
    States changes;   // what the pass changes
};

// GoogleTest finds this through the argument's namespace and prints it for a failing case; without
// it the struct would appear as raw bytes.
void PrintTo(const HandCase& c, std::ostream* out) {
    *out << c.className << " " << c.flag;
}

class ReplayHands : public testing::TestWithParam<HandCase> {};

TEST_P(ReplayHands, SetTheHandsWithTheirGroupOnly) {
    const HandCase& c = GetParam();
    TestGame game;
    loadShow(game, c.className);
    setStaticBool(recordOf(c.className), c.flag, true);
    set(game, c.before);
    const auto want = with(ownFlags(game, "Show"), c.changes);
    game.frames(1);
    EXPECT_EQ(ownFlags(game, "Show"), want);
}

const States kHandsHoldingFlower{{"hand1", false}, {"hand2", true}};
const States kHandsEmpty{{"hand1", true}, {"hand2", false}};

// Rows that list no hand under changes check that the hands keep their state. For class 1,
// flowerisactive2 turns hand1 off and hand2 on, while bugisactive4 moves neither. For class 2 it
// is the reverse: bugisactive4 hides hand2, and flowerisactive1 leaves both hands alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplayHands,
    testing::Values(
        HandCase{"ActiveOLevel1",
                 "flowerisactive2",
                 kHandsEmpty,
                 {{"flower2", true}, {"flower0", false}, {"hand1", false}, {"hand2", true}}},
        HandCase{"ActiveOLevel1",
                 "flowerisactive0",
                 {{"flower0", false}, {"hand1", false}, {"hand2", true}},
                 {{"flower0", true}, {"hand1", true}, {"hand2", false}}},
        HandCase{"ActiveOLevel1", "bugisactive4", kHandsEmpty, {{"bug4", true}, {"bug0", false}}},
        HandCase{"ActiveOLevel2",
                 "bugisactive4",
                 {{"hand2", true}},
                 {{"bug4", true}, {"bug0", false}, {"hand2", false}}},
        HandCase{
            "ActiveOLevel2", "bugisactive0", {{"bug0", false}}, {{"bug0", true}, {"hand2", true}}},
        HandCase{"ActiveOLevel2",
                 "flowerisactive1",
                 kHandsHoldingFlower,
                 {{"flower1", true}, {"flower0", false}}},
        HandCase{"ActiveOLevel4",
                 "bugisactive4",
                 {{"hand2", true}},
                 {{"bug4", true}, {"bug0", false}, {"hand2", false}}},
        HandCase{
            "ActiveOLevel4", "bugisactive0", {{"bug0", false}}, {{"bug0", true}, {"hand2", true}}},
        HandCase{"ActiveOLevel5",
                 "flowerisactive3",
                 kHandsHoldingFlower,
                 {{"flower3", true}, {"flower0", false}}},
        HandCase{"ActiveOLevel3",
                 "bugisactive6",
                 kHandsHoldingFlower,
                 {{"bug6", true}, {"bug0", false}}},
        HandCase{"ActiveOLevel6",
                 "bugisactive0",
                 {{"bug0", false}, {"hand2", false}},
                 {{"bug0", true}}}),
    [](const testing::TestParamInfo<HandCase>& info) {
        // Gives names such as ActiveOLevel1_flowerisactive2. GoogleTest needs them unique, so two
        // rows may not share both class and flag.
        return std::string(info.param.className) + "_" + info.param.flag;
    });

class Replay : public testing::Test {
  protected:
    void SetUp() override { loadShow(game, "ActiveOLevel2"); }
    bool shown(const std::string& name) { return game.object("Show/" + name)->activeSelf(); }
    TestGame game;
};

TEST_F(Replay, ShowsOnlyItsOwnRecord) {
    // A flag in another class's record: the script in this scene reads ActiveLevel2, so Dress7
    // must stay hidden.
    setStaticBool("ActiveLevel1", "Dressisactive7", true);
    setStaticBool("ActiveLevel2", "Dressisactive3", true);
    game.frames(1);
    EXPECT_TRUE(shown("Dress3"));
    EXPECT_FALSE(shown("Dress7"));
}

TEST_F(Replay, ARecordedItemThatIsHiddenIsShownAgainAfterTheNextPass) {
    setStaticBool("ActiveLevel2", "Dressisactive3", true);
    game.frames(1);
    // The flag is still true, and the script applies the record on each pass, not just on the
    // first.
    game.object("Show/Dress3")->setActive(false);
    game.frames(1);
    EXPECT_TRUE(shown("Dress3"));
}

// The pass never hides a choice: a record that changes while it runs adds to the outfit.
TEST_F(Replay, ARecordThatMovesAddsToTheOutfitInsteadOfReplacingIt) {
    setStaticBool("ActiveLevel2", "Dressisactive3", true);
    game.frames(1);
    setStaticBool("ActiveLevel2", "Dressisactive3", false);
    setStaticBool("ActiveLevel2", "Dressisactive5", true);
    // Dress5 is now shown by its flag. Dress3 has lost its flag, but no step hides it, so both
    // dresses are on.
    game.frames(1);
    EXPECT_TRUE(shown("Dress3"));
    EXPECT_TRUE(shown("Dress5"));
    EXPECT_FALSE(shown("Dress0"));

    // The bare item's flag shows Dress0 without hiding a choice, so Dress3 stays beside it.
    setStaticBool("ActiveLevel2", "Dressisactive5", false);
    setStaticBool("ActiveLevel2", "Dressisactive0", true);
    game.frames(1);
    EXPECT_TRUE(shown("Dress0"));
    EXPECT_TRUE(shown("Dress3"));
}

// From the dress-up scene to the show scene: the show character's hands end as the dress-up
// scene's hands did.
TEST(OutfitReplays, TheShowSceneWearsWhatTheDressupSceneRecorded) {
    // One TestGame spans both scenes, because a new one starts with every record flag false.
    TestGame game;
    game.loadSceneText("Level",
                       characterScene("OperationLevel11", R"({"name": "Snapshot", "scripts": [)" +
                                                              boundScript("ActiveLevel1") + "]}"));
    game.frames(1);
    for (const char* op : {"Dress3click", "Showflower2", "Sunglasses1click"}) {
        game.engine().callOperation(*game.object("Logic"), "OperationLevel11", op, std::nullopt);
    }
    // The snapshot pass of this frame writes the picks; the record still holds the bare items from
    // the frame before.
    game.frames(1);
    // Copied out now, since Girl belongs to the scene that the next load replaces.
    const bool hand1 = game.object("Girl/hand1")->activeSelf();
    const bool hand2 = game.object("Girl/hand2")->activeSelf();

    loadShow(game, "ActiveOLevel1");
    game.frames(1);
    // Three picked items, then two groups left at their bare item.
    for (const char* item : {"Dress3", "flower2", "Sunglasses1", "hair0", "Earrings0"}) {
        EXPECT_TRUE(game.object(std::string("Show/") + item)->activeSelf()) << item;
    }
    for (const char* item : {"Dress0", "flower0", "Sunglasses0"}) {
        EXPECT_FALSE(game.object(std::string("Show/") + item)->activeSelf()) << item;
    }
    EXPECT_EQ(game.object("Show/hand1")->activeSelf(), hand1);
    EXPECT_EQ(game.object("Show/hand2")->activeSelf(), hand2);
    // Equal hands alone could also mean that neither scene moved them; with flower2 chosen, hand2
    // has to be the one shown.
    EXPECT_TRUE(hand2);
}

} // namespace
