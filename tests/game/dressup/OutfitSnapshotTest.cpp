// The outfit records of ActiveLevel1..ActiveLevel6, read by class and name through the
// registry: what a snapshot pass writes, what it keeps, and that a record outlives its scene.
#include "tests/game/dressup/DressupScenes.h"
#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>

namespace {

using dressup_test::boundScript;
using dressup_test::character;
using dressup_test::characterScene;
using dressup_test::setStaticBool;
using dressup_test::staticBool;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;
using Names = std::vector<std::string>;

const char* const kSnapshotClasses[] = {"ActiveLevel1", "ActiveLevel2", "ActiveLevel3",
                                        "ActiveLevel4", "ActiveLevel5", "ActiveLevel6"};

bool hasFlowers(const std::string& className) {
    return className != "ActiveLevel3" && className != "ActiveLevel6";
}

// The names of the record's true flags, in declared order.
Names recorded(const std::string& className) {
    Names out;
    for (const auto& f : testing_support::gameRegistry().find(className)->statics) {
        if (staticBool(className, f.name)) {
            out.push_back(f.name);
        }
    }
    return out;
}

// A dress-up scene: OperationLevel2 picks items on Girl, the snapshot class records Girl.
std::string dressupScene(const std::string& snapshotClass) {
    return characterScene("OperationLevel2", R"({"name": "Snapshot", "scripts": [)" +
                                                 boundScript(snapshotClass) + "]}");
}

void pick(TestGame& game, const std::string& op) {
    game.engine().callOperation(*game.object("Logic"), "OperationLevel2", op, std::nullopt);
}

// Girl under a snapshot script of `firstClass` (on "First"), Girl2 under one of
// `secondClass` (on "Second").
std::string twoSnapshotScene(const std::string& firstClass, const std::string& secondClass) {
    return sceneJson(character("Girl") + "," + character("Girl2") +
                     R"(, {"name": "First", "scripts": [)" + boundScript(firstClass, "Girl") +
                     "]}" + R"(, {"name": "Second", "scripts": [)" +
                     boundScript(secondClass, "Girl2") + "]}");
}

TEST(OutfitSnapshot, AFreshProcessStartsWithEveryFlagFalse) {
    for (const char* cls : kSnapshotClasses) {
        setStaticBool(cls, "Dressisactive3", true);
        setStaticBool(cls, "bugisactive0", true);
    }
    TestGame game; // a new process
    game.loadSceneText("Level", dressupScene("ActiveLevel1"));
    for (const char* cls : kSnapshotClasses) {
        EXPECT_EQ(recorded(cls), Names{}) << cls;
    }
}

class EverySnapshotClass : public testing::TestWithParam<const char*> {};

// Dress3 and Earrings5 put on, every other group at its bare item.
TEST_P(EverySnapshotClass, RecordsTheShownItemOfEachGroup) {
    const std::string cls = GetParam();
    TestGame game;
    game.loadSceneText("Level", dressupScene(cls));
    game.frames(1);
    pick(game, "Dress3click");
    pick(game, "Earrings5click");
    game.frames(1);
    Names expected{"Dressisactive3",    "hairisactive0",    "socksisactive0", "Sunglassesisactive0",
                   "Earringsisactive5", "jewelryisactive0", "bugisactive0"};
    if (hasFlowers(cls)) {
        expected.push_back("flowerisactive0");
    }
    EXPECT_EQ(recorded(cls), expected);
    for (const char* other : kSnapshotClasses) {
        if (other != cls) {
            EXPECT_EQ(recorded(other), Names{}) << other << " is not touched";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, EverySnapshotClass, testing::ValuesIn(kSnapshotClasses),
                         testing_support::CaseNamedByText());

class Snapshot : public testing::Test {
  protected:
    void SetUp() override {
        game.loadSceneText("Level", dressupScene("ActiveLevel1"));
        game.frames(1);
    }
    void show(const std::string& name, bool active) {
        game.object("Girl/" + name)->setActive(active);
    }
    bool flag(const std::string& name) { return staticBool("ActiveLevel1", name); }
    TestGame game;
};

TEST_F(Snapshot, TheHighestNumberedActiveItemWins) {
    show("Dress3", true); // beside the bare Dress0
    show("hair2", true);
    show("hair5", true);
    game.frames(1);
    EXPECT_TRUE(flag("Dressisactive3"));
    EXPECT_FALSE(flag("Dressisactive0"));
    EXPECT_TRUE(flag("hairisactive5"));
    EXPECT_FALSE(flag("hairisactive2"));
    EXPECT_FALSE(flag("hairisactive0"));
}

TEST_F(Snapshot, ATakeOffMovesTheRecordBackToTheBareItem) {
    pick(game, "Dress3click");
    game.frames(1);
    ASSERT_TRUE(flag("Dressisactive3"));
    pick(game, "Dress3click");
    game.frames(1);
    EXPECT_TRUE(flag("Dressisactive0"));
    EXPECT_FALSE(flag("Dressisactive3"));
}

TEST_F(Snapshot, AGroupWithNothingActiveKeepsItsRecord) {
    pick(game, "Dress3click");
    pick(game, "Showstock2");
    show("stock0", false);
    game.frames(1);
    ASSERT_TRUE(flag("Dressisactive3"));
    ASSERT_TRUE(flag("socksisactive2"));
    for (int k = 0; k <= 12; ++k) {
        show("Dress" + std::to_string(k), false);
    }
    pick(game, "Showstock2"); // the sock comes off and no sock is left
    game.frames(3);
    EXPECT_TRUE(flag("Dressisactive3"));
    EXPECT_TRUE(flag("socksisactive2"));
    EXPECT_EQ(recorded("ActiveLevel1").size(), 8u);
}

// The record follows each item's own flag: a character hidden as a whole keeps being
// recorded as it is.
TEST_F(Snapshot, AnItemWhoseParentIsInactiveStillCounts) {
    show("Dress0", false);
    show("Dress4", true);
    game.object("Girl")->setActive(false);
    game.frames(1);
    EXPECT_TRUE(flag("Dressisactive4"));
}

// Two instances of one class write the one record; the last pass of the frame decides.
TEST(OutfitSnapshots, TwoInstancesWriteOneRecordAndTheLastPassDecides) {
    TestGame game;
    game.loadSceneText("Level", twoSnapshotScene("ActiveLevel1", "ActiveLevel1"));
    game.object("Girl/Dress3")->setActive(true);
    game.object("Girl2/Dress5")->setActive(true);
    game.frames(2);
    EXPECT_TRUE(staticBool("ActiveLevel1", "Dressisactive5"));
    EXPECT_FALSE(staticBool("ActiveLevel1", "Dressisactive3"));
}

TEST(OutfitSnapshots, ClassesInOneSceneKeepSeparateRecords) {
    TestGame game;
    game.loadSceneText("Level", twoSnapshotScene("ActiveLevel1", "ActiveLevel2"));
    game.object("Girl/Dress3")->setActive(true);
    game.object("Girl2/Dress5")->setActive(true);
    game.frames(1);
    EXPECT_TRUE(staticBool("ActiveLevel1", "Dressisactive3"));
    EXPECT_FALSE(staticBool("ActiveLevel1", "Dressisactive5"));
    EXPECT_TRUE(staticBool("ActiveLevel2", "Dressisactive5"));
    EXPECT_FALSE(staticBool("ActiveLevel2", "Dressisactive3"));
}

// The record outlives its scene. A later visit starts from scene data again: groups with an
// active item are recorded afresh, a group without one keeps what the earlier visit left.
TEST(OutfitSnapshots, TheRecordOutlivesTheSceneAndAGroupWithoutActiveItemKeepsIt) {
    TestGame game;
    game.loadSceneText("Level", dressupScene("ActiveLevel1"));
    game.frames(1);
    pick(game, "Dress3click");
    pick(game, "hair2click");
    game.frames(1);

    game.loadSceneText("Menu", sceneJson(registryObject()));
    game.frames(5);
    EXPECT_TRUE(staticBool("ActiveLevel1", "Dressisactive3"));
    EXPECT_TRUE(staticBool("ActiveLevel1", "hairisactive2"));

    game.loadSceneText("Level", dressupScene("ActiveLevel1"));
    for (int k = 0; k <= 12; ++k) {
        game.object("Girl/Dress" + std::to_string(k))->setActive(false);
    }
    game.frames(1);
    EXPECT_TRUE(staticBool("ActiveLevel1", "Dressisactive3"));
    EXPECT_TRUE(staticBool("ActiveLevel1", "hairisactive0"));
    EXPECT_FALSE(staticBool("ActiveLevel1", "hairisactive2"));
}

} // namespace
