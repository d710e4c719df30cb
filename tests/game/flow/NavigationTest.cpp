// Navigation: which scene each operation asks for, the progress flags it writes, and the
// click played in the scene being left.
#include "game/flow/OperationMenu.h"
#include "platform/core/Log.h"
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>

namespace {

using game::OperationMenu;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;

// A copy of the static progress state in OperationMenu, so a test can set it, run an operation and
// compare everything at once. It covers levels 1 to 6 only; the level 7 flag is neither set nor
// compared here.
struct Flags {
    bool level[6];
    bool replay;
    int trmenu;

    static Flags now() {
        Flags f{};
        for (int n = 1; n <= 6; ++n) {
            // Level numbers start at 1 and the array at 0, hence n - 1.
            f.level[n - 1] = OperationMenu::levelFlag(n);
        }
        f.replay = OperationMenu::replay;
        f.trmenu = OperationMenu::trmenu;
        return f;
    }
    // Overwrites all the covered flags, false ones included, so nothing from earlier steps leaks
    // into a case.
    static void set(const Flags& f) {
        for (int n = 1; n <= 6; ++n) {
            OperationMenu::levelFlag(n) = f.level[n - 1];
        }
        OperationMenu::replay = f.replay;
        OperationMenu::trmenu = f.trmenu;
    }
    bool operator==(const Flags& o) const {
        for (int i = 0; i < 6; ++i) {
            if (level[i] != o.level[i]) {
                return false;
            }
        }
        return replay == o.replay && trmenu == o.trmenu;
    }
};

// Lets a failed comparison print readable values, such as "levels 100000 replay 0 trmenu 3".
std::ostream& operator<<(std::ostream& out, const Flags& f) {
    out << "levels ";
    for (bool b : f.level) {
        out << b;
    }
    return out << " replay " << f.replay << " trmenu " << f.trmenu;
}

// A scene with a registry and one object holding both navigation scripts.
std::string navigationScene() {
    // Both scripts sit on one object and both answer to ToMenu, so callers must name the class as
    // well as the operation.
    return sceneJson(registryObject() + R"(,
        {"name": "Nav", "scripts": [{"class": "Scenescripte"}, {"class": "forsceen"}]})");
}

// One table row: the operation, the scene it must request, and the flags before and after the
// call.
struct NavigationCase {
    const char* op;
    const char* scene;
    Flags before;
    Flags after;
};

void PrintTo(const NavigationCase& c, std::ostream* out) {
    *out << c.op << " from " << c.before;
}

class ScenescripteFlags : public testing::TestWithParam<NavigationCase> {};

// The scene runs one frame before the flags are set, so the comparison afterwards covers the
// operation alone. The sound list must be exactly one click.
TEST_P(ScenescripteFlags, RequestsSceneWritesFlagsAndClicks) {
    const NavigationCase& c = GetParam();
    TestGame game;
    game.loadSceneText("Here", navigationScene());
    game.frames(1);
    Flags::set(c.before);
    ASSERT_TRUE(
        game.engine().callOperation(*game.object("Nav"), "Scenescripte", c.op, std::nullopt));
    EXPECT_EQ(Flags::now(), c.after);
    EXPECT_EQ(game.soundsPlayed(), std::vector<std::string>{"click"});
    // The load waits for the end of the frame; the scene is still the old one.
    EXPECT_EQ(game.engine().pendingLoad(), std::optional<std::string>(c.scene));
    EXPECT_EQ(game.engine().sceneName(), "Here");
}

// The two common starting states. A trmenu of 7 in kAllLevels makes an increase to 8 easy to tell
// from an unchanged value.
constexpr Flags kNone{{false, false, false, false, false, false}, false, 0};
constexpr Flags kAllLevels{{true, true, true, true, true, true}, false, 7};

// Finishing level n from 2 to 6 raises its flag, clears the lower ones, leaves the higher ones and
// adds one to trmenu. Level 5 from kAllLevels thus leaves 5 and 6 raised and trmenu at 8.
// ToMenuReplay clears all six levels, raises replay and leaves trmenu alone.
INSTANTIATE_TEST_SUITE_P(
    FlagTable, ScenescripteFlags,
    testing::Values(
        NavigationCase{"ToMain2", "Main2", kAllLevels, kAllLevels},
        NavigationCase{"ToMenu", "Menu", kAllLevels, kAllLevels},
        NavigationCase{
            "ToMenuLevel1", "Menu", kNone, {{true, false, false, false, false, false}, false, 0}},
        // Finishing level 1 again leaves trmenu as it was.
        NavigationCase{"ToMenuLevel1",
                       "Menu",
                       {{true, false, false, false, false, false}, false, 3},
                       {{true, false, false, false, false, false}, false, 3}},
        NavigationCase{
            "ToMenuLevel2", "Menu", kAllLevels, {{false, true, true, true, true, true}, false, 8}},
        NavigationCase{
            "ToMenuLevel3", "Menu", kNone, {{false, false, true, false, false, false}, false, 1}},
        // Level 4 after level 6 keeps level 6 and clears only the levels below 4.
        NavigationCase{"ToMenuLevel4",
                       "Menu",
                       {{true, true, true, false, false, true}, false, 2},
                       {{false, false, false, true, false, true}, false, 3}},
        NavigationCase{"ToMenuLevel5",
                       "Menu",
                       kAllLevels,
                       {{false, false, false, false, true, true}, false, 8}},
        NavigationCase{"ToMenuLevel6",
                       "Menu",
                       kAllLevels,
                       {{false, false, false, false, false, true}, false, 8}},
        NavigationCase{"ToMenuLevel7", "Level7", kAllLevels, kAllLevels},
        NavigationCase{"ToLevel9", "Level9", kAllLevels, kAllLevels},
        NavigationCase{"ToMenuReplay",
                       "Menu",
                       kAllLevels,
                       {{false, false, false, false, false, false}, true, 7}}),
    [](const testing::TestParamInfo<NavigationCase>& info) {
        // The index keeps test names unique, since ToMenuLevel1 appears twice and becomes
        // ToMenuLevel1_2 and ToMenuLevel1_3.
        return std::string(info.param.op) + "_" + std::to_string(info.index);
    });

TEST(Navigation, ForsceenIsSilentAndWritesNothing) {
    TestGame game;
    game.loadSceneText("Here", navigationScene());
    game.frames(1);
    const Flags before = Flags::now();
    // Drops what the first frame recorded, so a sound found in the trace below can only come from
    // the three operations.
    game.engine().clearTrace();
    for (const char* op : {"ToMenu", "ToLevel1", "ToLevel8"}) {
        game.engine().callOperation(*game.object("Nav"), "forsceen", op, std::nullopt);
    }
    EXPECT_EQ(Flags::now(), before);
    EXPECT_TRUE(game.traced("audio play").empty());
}

TEST(Navigation, LastRequestOfAFrameWinsAndLoadsAtFrameEnd) {
    TestGame game;
    game.loadSceneText("Here", navigationScene());
    game.frames(1);
    auto& nav = *game.object("Nav");
    // Both requests are made before the next frame runs, so the second replaces the first and
    // Level3 is never loaded.
    game.engine().callOperation(nav, "forsceen", "ToLevel3", std::nullopt);
    game.engine().callOperation(nav, "forsceen", "ToMenu", std::nullopt);
    // No "Menu" file among the fixtures: the load fails, is logged, and the game stays.
    game.frames(1);
    EXPECT_EQ(game.engine().sceneName(), "Here");
    // The log names Menu, which shows that the later request was the one tried.
    EXPECT_TRUE(engine::log::contains("scenes/Menu.json: no scene file for \"Menu\""));
}

} // namespace
