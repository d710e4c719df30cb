// The level map: what the menu shows after each event, on the first frame of the visit, on
// later frames and on a later visit; "unlock" once per block and visit; the start button.
#include "game/flow/OperationMenu.h"

#include "tests/game/flow/MenuScenes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::OperationMenu;
using menu_test::mapObjectNames;
using menu_test::MenuAssets;
using testing_support::TestGame;

// Drives the menu through real visits: every visit loads "Menu" afresh, as navigation does.
class MenuGame {
  public:
    explicit MenuGame(bool mapAuthoredActive)
        : assets_(mapAuthoredActive), game_(assets_.paths()) {}

    TestGame& game() { return game_; }

    // Loads the menu; its scripts start in the next frame.
    void enterMenu() {
        game_.loadScene("Menu");
        freshMenu_ = true;
    }

    void frames(int n = 1) {
        game_.frames(n);
        freshMenu_ = freshMenu_ && n == 0;
    }

    // An event: "STarMEnuu" (pressed in the menu), a Scenescripte operation called from a level
    // scene ("ToMenuLevel3", "ToMenu", "ToMenuReplay"), or "level7isok" (raised directly: no
    // navigation operation raises it).
    void apply(const std::string& event) {
        if (event == "STarMEnuu") {
            if (game_.engine().sceneName() != "Menu") {
                enterMenu();
                frames(1);
            }
            game_.engine().callOperation(*game_.object("Map"), "startMenu", event, std::nullopt);
        } else if (event == "level7isok") {
            OperationMenu::level7isok = true;
        } else {
            game_.loadScene("Level");
            game_.frames(1);
            game_.engine().callOperation(*game_.object("Nav"), "Scenescripte", event, std::nullopt);
            game_.frames(1); // the load happens at the end of this frame
            ASSERT_EQ(game_.engine().sceneName(), event == "ToMenuLevel7" ? "Level7" : "Menu");
            freshMenu_ = true;
        }
    }

    // Applies the events and ends on a menu that has not run a frame yet.
    void visitAfter(const std::vector<std::string>& events) {
        for (const auto& e : events) {
            apply(e);
        }
        if (!freshMenu_) {
            apply("ToMenu");
        }
    }

    // How often "unlock" has been asked of a registry so far.
    long unlocks() const {
        const auto played = game_.soundsPlayed();
        return std::count(played.begin(), played.end(), "unlock");
    }

    bool active(const std::string& name) { return game_.object(name)->activeSelf(); }

  private:
    MenuAssets assets_;
    TestGame game_;
    bool freshMenu_ = false;
};

std::vector<std::string> range(const std::string& prefix, int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) {
        out.push_back(prefix + std::to_string(n));
    }
    return out;
}

std::vector<std::string> pairLocks(int upTo) {
    const std::vector<std::string> all{"lockLevel1and2", "lockLevel3and4", "lockLevel5and6",
                                       "lockLevel7and8"};
    return {all.begin(), all.begin() + upTo};
}

template <class... Lists> std::vector<std::string> join(const Lists&... lists) {
    std::vector<std::string> out;
    (out.insert(out.end(), lists.begin(), lists.end()), ...);
    return out;
}

struct MapCase {
    std::string name;
    std::vector<std::string> events;
    std::vector<std::string> shown;  // active from the first frame of the visit on
    std::vector<std::string> hidden; // inactive from the first frame on; the rest stay authored
    long unlocks;                    // "unlock" requests in the first frame of a visit
};

void PrintTo(const MapCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<MapCase> mapCases() {
    using V = std::vector<std::string>;
    return {
        {"NoEvent", {}, {}, {"Starplay1"}, 0},
        {"StartPressedOnce", {"STarMEnuu"}, {"Starplay1"}, {"lockLevel1and2", "lockBTlevel1"}, 1},
        // A second press (trmenu 2) keeps level 1 open.
        {"StartPressedTwice",
         {"STarMEnuu", "STarMEnuu"},
         {"Starplay1"},
         {"lockLevel1and2", "lockBTlevel1"},
         1},
        {"Level1Finished",
         {"STarMEnuu", "ToMenuLevel1"},
         {"Starplay1", "lightbt2"},
         join(pairLocks(1), range("lockBTlevel", 1, 2), V{"lightbt1"}),
         2},
        // trmenu 0: the counter block hides Starplay1 and the level 1 block shows it again.
        {"Level1FinishedBeforeStart",
         {"ToMenuLevel1"},
         {"Starplay1", "lightbt2"},
         join(pairLocks(1), range("lockBTlevel", 1, 2), V{"lightbt1"}),
         1},
        // Start pressed, levels 1 and 2 finished: trmenu is 2 and level 1 stays open.
        {"Level2Finished",
         {"STarMEnuu", "ToMenuLevel1", "ToMenuLevel2"},
         {"Starplay2", "lightbt3"},
         join(pairLocks(2), range("lockBTlevel", 1, 3), V{"Starplay1"}, range("lightbt", 1, 2)),
         2},
        {"Level3Finished",
         {"ToMenuLevel3"},
         {"Starplay2", "lightbt4"},
         join(pairLocks(2), range("lockBTlevel", 1, 4), V{"Starplay1"}, range("lightbt", 1, 3)),
         2},
        {"Level4Finished",
         {"ToMenuLevel4"},
         {"Starplay3", "lightbt5"},
         join(pairLocks(3), range("lockBTlevel", 1, 5), range("Starplay", 1, 2),
              range("lightbt", 1, 4)),
         2},
        {"Level5Finished",
         {"ToMenuLevel5"},
         {"Starplay3", "lightbt6"},
         join(pairLocks(3), range("lockBTlevel", 1, 6), range("Starplay", 1, 2),
              range("lightbt", 1, 5)),
         2},
        {"Level6Finished",
         {"ToMenuLevel6"},
         {"Starplay4", "lightbt7"},
         join(pairLocks(4), range("lockBTlevel", 1, 7), range("Starplay", 1, 3),
              range("lightbt", 1, 6)),
         2},
        {"Level7FlagRaised",
         {"level7isok"},
         {"Starplay4", "lightbt8"},
         join(pairLocks(4), range("lockBTlevel", 1, 8), range("Starplay", 1, 3),
              range("lightbt", 1, 7)),
         1},
        // Replay changes no star: Starplay1 is the counter block's, the others stay authored.
        {"Replay",
         {"STarMEnuu", "ToMenuReplay"},
         {"Starplay1"},
         join(pairLocks(4), range("lockBTlevel", 1, 8), range("lightbt", 1, 8)),
         2},
        {"ReplayBeforeStart",
         {"ToMenuReplay"},
         {},
         join(pairLocks(4), range("lockBTlevel", 1, 8), range("lightbt", 1, 8), V{"Starplay1"}),
         1},
        // level4isok is still raised: the level 2 block runs first, the level 4 block wins.
        {"Level4ThenLevel2",
         {"ToMenuLevel4", "ToMenuLevel2"},
         {"Starplay3", "lightbt5"},
         join(pairLocks(3), range("lockBTlevel", 1, 5), range("Starplay", 1, 2),
              range("lightbt", 1, 4)),
         3},
        // Replay, last, wins over the level 3 block for every lock and light.
        {"ReplayThenLevel3",
         {"ToMenuReplay", "ToMenuLevel3"},
         {"Starplay2"},
         join(pairLocks(4), range("lockBTlevel", 1, 8), range("lightbt", 1, 8), V{"Starplay1"}),
         3},
    };
}

class MenuMap : public testing::TestWithParam<std::tuple<MapCase, bool>> {
  protected:
    void expectMap(MenuGame& menu, const MapCase& c, bool authored, const char* when) {
        auto contains = [](const std::vector<std::string>& list, const std::string& name) {
            return std::find(list.begin(), list.end(), name) != list.end();
        };
        for (const auto& name : mapObjectNames()) {
            const bool expected =
                contains(c.shown, name) ? true : (contains(c.hidden, name) ? false : authored);
            EXPECT_EQ(menu.active(name), expected) << name << ", " << when;
        }
    }
};

TEST_P(MenuMap, ShowsTheProgressOnEveryFrameAndEveryVisit) {
    const auto& [c, authored] = GetParam();
    MenuGame menu(authored);
    menu.visitAfter(c.events);

    long before = menu.unlocks();
    menu.frames(1);
    expectMap(menu, c, authored, "first frame");
    EXPECT_EQ(menu.unlocks() - before, c.unlocks) << "first frame";

    before = menu.unlocks();
    menu.frames(5);
    expectMap(menu, c, authored, "later frames");
    EXPECT_EQ(menu.unlocks() - before, 0) << "later frames of the same visit";

    // Home and back: a new visit with no new event shows the same map and asks again.
    menu.apply("ToMenu");
    before = menu.unlocks();
    menu.frames(1);
    expectMap(menu, c, authored, "next visit");
    EXPECT_EQ(menu.unlocks() - before, c.unlocks) << "next visit";
}

INSTANTIATE_TEST_SUITE_P(LastEvent, MenuMap,
                         testing::Combine(testing::ValuesIn(mapCases()), testing::Bool()),
                         [](const testing::TestParamInfo<MenuMap::ParamType>& info) {
                             return std::get<0>(info.param).name + (std::get<1>(info.param)
                                                                        ? "_AuthoredShown"
                                                                        : "_AuthoredHidden");
                         });

TEST(MenuMapVisit, SceneStartShowsTheTransitionThenPlaysMusic) {
    MenuGame menu(true);
    OperationMenu::trmenu = 1;
    menu.enterMenu();
    EXPECT_FALSE(menu.active("Transition"));
    menu.frames(1);
    EXPECT_TRUE(menu.active("Transition"));
    EXPECT_EQ(menu.game().soundsPlayed(), (std::vector<std::string>{"music", "unlock"}));
}

TEST(MenuMapVisit, SecondVisitKeepsLevelsOneAndTwoOpen) {
    MenuGame menu(true);
    menu.apply("ToMenuLevel1");
    menu.frames(3);
    EXPECT_TRUE(OperationMenu::level1isok);
    menu.apply("ToMenu");
    menu.frames(1);
    EXPECT_FALSE(menu.active("lockBTlevel2"));
    EXPECT_TRUE(menu.active("lightbt2"));

    menu.apply("ToMenuLevel2");
    menu.frames(3);
    EXPECT_TRUE(OperationMenu::level2isok);
    EXPECT_FALSE(OperationMenu::level1isok); // lowered by ToMenuLevel2, not by the menu
    menu.apply("ToMenu");
    menu.frames(1);
    EXPECT_FALSE(menu.active("lockBTlevel3"));
    EXPECT_TRUE(menu.active("lightbt3"));
}

TEST(MenuMapVisit, TheMenuWritesNoFlag) {
    MenuGame menu(true);
    for (int n = 1; n <= 7; ++n) {
        OperationMenu::levelFlag(n) = true;
    }
    OperationMenu::replay = true;
    OperationMenu::trmenu = 4;
    menu.enterMenu();
    menu.frames(10);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(OperationMenu::levelFlag(n)) << "level" << n << "isok";
    }
    EXPECT_TRUE(OperationMenu::replay);
    EXPECT_EQ(OperationMenu::trmenu, 4);
}

// With replay and level 3 and the counter at 0, two blocks ask: level 3 and replay.
TEST(MenuMapVisit, ReplayWithLevel3AsksForUnlockTwiceInTheFirstFrame) {
    MenuGame menu(true);
    OperationMenu::replay = true;
    OperationMenu::level3isok = true;
    menu.enterMenu();
    menu.frames(1);
    EXPECT_EQ(menu.unlocks(), 2);
    EXPECT_EQ(menu.game().traced("audio play Audio#2 unlock").size(), 2u);
    menu.frames(10);
    EXPECT_EQ(menu.unlocks(), 2);
    for (const auto& name :
         join(pairLocks(4), range("lockBTlevel", 1, 8), range("lightbt", 1, 8))) {
        EXPECT_FALSE(menu.active(name)) << name;
    }
    EXPECT_TRUE(menu.active("Starplay2"));
    EXPECT_FALSE(menu.active("Starplay1"));
}

TEST(MenuMapVisit, EveryBlockAsksForUnlockOncePerVisit) {
    MenuGame menu(true);
    for (int n = 1; n <= 7; ++n) {
        OperationMenu::levelFlag(n) = true;
    }
    OperationMenu::replay = true;
    OperationMenu::trmenu = 1;
    menu.enterMenu();
    menu.frames(1);
    EXPECT_EQ(menu.unlocks(), 9); // counter, levels 1 to 7, replay
    menu.frames(30);
    EXPECT_EQ(menu.unlocks(), 9);
    menu.apply("ToMenu");
    menu.frames(30);
    EXPECT_EQ(menu.unlocks(), 18);
}

TEST(MenuMapVisit, CounterBlockThatStartsLaterInTheVisitAsksOnceThen) {
    MenuGame menu(true);
    menu.enterMenu();
    menu.frames(3);
    EXPECT_EQ(menu.unlocks(), 0);
    EXPECT_TRUE(menu.active("lockBTlevel1"));

    menu.apply("STarMEnuu");
    menu.frames(1);
    EXPECT_EQ(menu.unlocks(), 1);
    EXPECT_FALSE(menu.active("lockBTlevel1"));
    EXPECT_TRUE(menu.active("Starplay1"));

    menu.apply("STarMEnuu");
    menu.frames(5);
    EXPECT_EQ(OperationMenu::trmenu, 2);
    EXPECT_EQ(menu.unlocks(), 1);
    EXPECT_FALSE(menu.active("lockBTlevel1"));
    EXPECT_TRUE(menu.active("Starplay1"));
}

TEST(MenuMapVisit, MapFieldsLeftUnsetAreSkipped) {
    TestGame game;
    game.loadSceneText("Menu", testing_support::sceneJson(testing_support::registryObject() +
                                                          R"(, {"name": "Map", "scripts": [
                                                            {"class": "OperationMenu"}]})"));
    for (int n = 1; n <= 7; ++n) {
        OperationMenu::levelFlag(n) = true;
    }
    OperationMenu::replay = true;
    OperationMenu::trmenu = 1;
    game.frames(3);
    const auto played = game.soundsPlayed();
    EXPECT_EQ(played.front(), "music");
    EXPECT_EQ(std::count(played.begin(), played.end(), "unlock"), 9);
}

TEST(StartMenu, EachPressAddsOneAndDoesNothingElse) {
    MenuGame menu(true);
    menu.enterMenu();
    menu.frames(2);
    const auto soundsBefore = menu.game().soundsPlayed();
    for (int presses = 1; presses <= 3; ++presses) {
        menu.game().engine().callOperation(*menu.game().object("Map"), "startMenu", "STarMEnuu",
                                           std::nullopt);
        EXPECT_EQ(OperationMenu::trmenu, presses);
    }
    EXPECT_EQ(menu.game().soundsPlayed(), soundsBefore);
    // No object changes until the map's next frame.
    EXPECT_TRUE(menu.active("lockBTlevel1"));
    EXPECT_FALSE(menu.active("Starplay1"));
}

} // namespace
