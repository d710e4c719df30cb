// The shipped scene files and prefabs as authored content: they load with every sprite found,
// every scene has its camera and its sound registry, every item button shows the item it puts
// on, entry transitions start hidden, and each level ends through the right operations.
#include "game/GameScripts.h"
#include "game/audio/audiomanager.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/systems/StandardSystems.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonInput.h"
#include "tests/content/ContentGame.h"
#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace content_tests {
namespace {

using testing_support::gameRegistry;

const std::vector<std::string> kScenes{"Title",  "Main2",  "Menu",   "Level1", "Level2", "Level3",
                                       "Level4", "Level5", "Level6", "Level7", "Level8", "Level9"};

std::string belowTopFolder(const std::string& sprite) {
    return sprite.substr(sprite.find('/') + 1);
}

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, LoadsWithEverySpriteFound) {
    engine::SceneLoader loader(gameRegistry(), engine::AssetPaths::installed(),
                               engine::standardPartReaders());
    loader.setCheckSprites(true);
    std::vector<engine::LoadProblem> problems;
    auto roots = loader.loadScene(GetParam(), problems);
    for (const auto& p : problems) {
        ADD_FAILURE() << p.text();
    }
    EXPECT_FALSE(roots.empty());
}

TEST_P(EveryScene, HasAMainCameraAtTheOriginAndEverySound) {
    TestGame game(engine::AssetPaths::installed());
    game.loadScene(GetParam());
    engine::Camera* camera = game.engine().mainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->owner->worldPosition(), (engine::Vec2{0, 0}));

    int registries = 0;
    for (engine::SceneObject* o : game.engine().objectsInOrder()) {
        for (const auto& s : o->scripts()) {
            auto* registry = dynamic_cast<game::audiomanager*>(s.get());
            if (!registry) {
                continue;
            }
            ++registries;
            std::map<std::string, bool> loops;
            for (const auto& entry : registry->sounds) {
                loops[entry.name] = entry.loop;
                EXPECT_EQ(entry.clip.name, entry.name);
            }
            EXPECT_EQ(loops, (std::map<std::string, bool>{{"click", false},
                                                          {"music", true},
                                                          {"next", false},
                                                          {"take", false},
                                                          {"unlock", false}}));
        }
    }
    EXPECT_EQ(registries, 1);
}

// A tall phone shows the scene in its bars (the backdrop is drawn 1600 high, centred), but
// every button stays inside the 720 x 1280 design space that every screen shows.
TEST_P(EveryScene, ItsBackdropBleedsAndEveryButtonStaysInsideDesignSpace) {
    ShippedGame game;
    game.enter(GetParam());
    int backdrops = 0;
    for (engine::SceneObject* o : game.engine().objectsInOrder()) {
        if (o->sprite.rfind("bg/", 0) == 0 && o->activeInHierarchy()) {
            ++backdrops;
            EXPECT_GE(o->transform.size.y * o->worldScale(), 1600) << o->path();
        }
        if (!o->part<engine::Button>()) {
            continue;
        }
        const engine::Vec2 centre = o->worldPosition();
        const engine::Vec2 half = o->transform.size * (o->worldScale() * 0.5f);
        EXPECT_GE(centre.x - half.x, -360) << o->path();
        EXPECT_LE(centre.x + half.x, 360) << o->path();
        EXPECT_GE(centre.y - half.y, -640) << o->path();
        EXPECT_LE(centre.y + half.y, 640) << o->path();
    }
    EXPECT_GE(backdrops, 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryScene, testing::ValuesIn(kScenes),
                         testing_support::CaseNamedByText());

TEST(ShippedContent, ThePrefabsLoadWithEverySpriteFound) {
    engine::SceneLoader loader(gameRegistry(), engine::AssetPaths::installed(),
                               engine::standardPartReaders());
    loader.setCheckSprites(true);
    for (const std::string name : {"girl", "girl_garden", "girl_dusk", "girl_b_seaside",
                                   "girl_ballroom", "girl_winter", "face"}) {
        std::vector<engine::LoadProblem> problems;
        auto root = loader.loadPrefab(name, problems);
        EXPECT_NE(root, nullptr) << name;
        for (const auto& p : problems) {
            ADD_FAILURE() << p.text();
        }
    }
}

TEST(ShippedContent, TheLaunchSceneIsTheTitle) {
    EXPECT_STREQ(game::kLaunchScene, "Title");
}

// Each level's main script, by scene.
const std::map<std::string, std::string> kLevelMainClass{
    {"Level1", "OperationLevel1"},  {"Level2", "OperationLevel2"}, {"Level3", "OperationLevel22"},
    {"Level4", "OperationLevel11"}, {"Level5", "OperationLevel1"}, {"Level6", "OperationLevel22"},
    {"Level7", "OperationLevel2"},  {"Level8", "OperationLevel22"}};

// The item object an operation puts on: Dress3click -> Dress3, Showstock2 -> stock2,
// Showflower1 -> flower1, lips4click -> lips4.
std::string itemField(const std::string& op) {
    if (op.rfind("Showstock", 0) == 0) {
        return "stock" + op.substr(9);
    }
    if (op.rfind("Showflower", 0) == 0) {
        return "flower" + op.substr(10);
    }
    return op.substr(0, op.size() - std::string("click").size());
}

class EveryLevel : public testing::TestWithParam<std::pair<const std::string, std::string>> {};

// Every item operation has one button, and its thumbnail is the picture of the layer it puts
// on (thumbs/dress3 on the button that shows character/dress3, thumbs/autumn/lips2 on the one
// that shows face/autumn/lips2).
TEST_P(EveryLevel, EveryItemHasOneButtonShowingItsLayer) {
    const auto& [scene, mainClass] = GetParam();
    ShippedGame game;
    game.enter(scene);
    const engine::ScriptClass* c = gameRegistry().find(mainClass);
    ASSERT_NE(c, nullptr);
    std::map<std::string, std::vector<engine::SceneObject*>> buttonsOf;
    for (engine::SceneObject* o : game.engine().objectsInOrder()) {
        if (o->part<engine::Button>()) {
            for (const auto& b : o->part<engine::Button>()->bindings) {
                if (b.className == mainClass) {
                    buttonsOf[b.operation].push_back(o);
                }
            }
        }
    }
    ASSERT_FALSE(c->ops.empty());
    for (const auto& op : c->ops) {
        const auto& buttons = buttonsOf[op.name];
        ASSERT_EQ(buttons.size(), 1u) << op.name;
        engine::SceneObject* layer = game.field(mainClass, itemField(op.name));
        ASSERT_NE(layer, nullptr) << op.name;
        EXPECT_EQ(buttons[0]->sprite, "thumbs/" + belowTopFolder(layer->sprite)) << op.name;
        EXPECT_FALSE(layer->activeSelf()) << op.name << ": choices start hidden";
    }
}

// Each item's thumbnail carries a mark that shows exactly while the item is worn: after every
// put-on and take-off, every mark of the scene agrees with its item's layer.
TEST_P(EveryLevel, EveryThumbnailIsMarkedExactlyWhileItsItemIsWorn) {
    const auto& [scene, mainClass] = GetParam();
    ShippedGame game;
    game.enter(scene);
    const engine::ScriptClass* c = gameRegistry().find(mainClass);
    ASSERT_NE(c, nullptr);
    std::map<std::string, engine::SceneObject*> thumbOf;
    for (engine::SceneObject* o : game.engine().objectsInOrder()) {
        for (std::size_t i = 0;
             o->part<engine::Button>() && i < o->part<engine::Button>()->bindings.size(); ++i) {
            if (o->part<engine::Button>()->bindings[i].className == mainClass) {
                thumbOf[o->part<engine::Button>()->bindings[i].operation] = o;
            }
        }
    }
    std::vector<std::pair<engine::SceneObject*, engine::SceneObject*>> marks; // mark, layer
    for (const auto& op : c->ops) {
        engine::SceneObject* thumb = thumbOf[op.name];
        ASSERT_NE(thumb, nullptr) << op.name;
        engine::SceneObject* mark = thumb->findChild("Worn");
        ASSERT_NE(mark, nullptr) << op.name;
        marks.emplace_back(mark, game.field(mainClass, itemField(op.name)));
    }
    auto agree = [&](const std::string& after) {
        for (const auto& [mark, layer] : marks) {
            EXPECT_EQ(mark->activeSelf(), layer->activeInHierarchy())
                << mark->parent()->name() << " after " << after;
        }
    };
    agree("the scene start");
    for (const auto& op : c->ops) {
        for (const char* tap : {"put-on", "take-off"}) {
            ASSERT_TRUE(game.engine().callLiveOperation(mainClass, op.name, std::nullopt));
            game.frames(1);
            agree(op.name + " " + tap);
        }
    }
}

// The home button of every level leads to the map and records nothing; the back key (the
// phone's back button, Escape on a desktop) presses it.
TEST(ShippedContent, EveryLevelsBackKeyGoesHomeToTheMapRecordingNothing) {
    for (int level = 1; level <= 9; ++level) {
        const std::string scene = "Level" + std::to_string(level);
        ShippedGame game;
        game.enter(scene);
        game.closeAdvertIfShown();
        engine::SceneObject* home = game.object("Home");
        ASSERT_NE(home, nullptr) << scene;
        ASSERT_TRUE(home->part<engine::Button>() && home->part<engine::Button>()->back) << scene;
        ASSERT_EQ(home->part<engine::Button>()->bindings.size(), 1u) << scene;
        EXPECT_EQ(home->part<engine::Button>()->bindings[0].className, "Scenescripte") << scene;
        EXPECT_EQ(home->part<engine::Button>()->bindings[0].operation, "ToMenu") << scene;

        // Progress made before, which a way home must leave as it is.
        setStaticFlag("OperationMenu", "level" + std::to_string(1 + level % 6) + "isok", true);
        std::vector<bool> flags;
        for (const std::string name : {"level1isok", "level2isok", "level3isok", "level4isok",
                                       "level5isok", "level6isok", "replay"}) {
            flags.push_back(staticFlag("OperationMenu", name));
        }
        const int trmenu = staticNumber("OperationMenu", "trmenu");
        game.engine().pressBack();
        game.frames(1);
        EXPECT_EQ(game.engine().sceneName(), "Menu") << scene;
        std::vector<bool> after;
        for (const std::string name : {"level1isok", "level2isok", "level3isok", "level4isok",
                                       "level5isok", "level6isok", "replay"}) {
            after.push_back(staticFlag("OperationMenu", name));
        }
        EXPECT_EQ(after, flags) << scene;
        EXPECT_EQ(staticNumber("OperationMenu", "trmenu"), trmenu) << scene;
    }
}

// Back goes one step up: from the map to the how-to cards through the map's back button, which
// clicks and loads as Scenescripte.ToMain2 and leaves the progress as it was; on the how-to
// cards and the title nothing in the game takes back (the app or the page is let go).
TEST(ShippedContent, BackFromTheMapGoesToTheHowToCardsKeepingTheProgress) {
    ShippedGame game;
    EXPECT_FALSE(engine::ButtonInput::takesBack(game.engine())) << "on the title";
    game.enter("Menu");
    game.closeAdvertIfShown();
    engine::SceneObject* back = game.object("Back");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->part<engine::Button>() && back->part<engine::Button>()->back);
    ASSERT_EQ(back->part<engine::Button>()->bindings.size(), 1u);
    EXPECT_EQ(back->part<engine::Button>()->bindings[0].className, "Scenescripte");
    EXPECT_EQ(back->part<engine::Button>()->bindings[0].operation, "ToMain2");

    setStaticFlag("OperationMenu", "level4isok", true);
    setStaticFlag("OperationMenu", "replay", true);
    const int trmenu = staticNumber("OperationMenu", "trmenu");
    game.engine().pressBack();
    game.frames(1);
    EXPECT_EQ(game.engine().sceneName(), "Main2");
    EXPECT_TRUE(staticFlag("OperationMenu", "level4isok"));
    EXPECT_TRUE(staticFlag("OperationMenu", "replay"));
    EXPECT_EQ(staticNumber("OperationMenu", "trmenu"), trmenu);
    game.frames(kSettleFrames);
    EXPECT_FALSE(engine::ButtonInput::takesBack(game.engine())) << "on the how-to cards";
}

// The entry transition is authored hidden, shown at scene start, and gone once it has run;
// the cover that hides the very first frame goes with the first frame.
TEST_P(EveryLevel, TheEntryTransitionRunsOnceAtSceneStart) {
    const auto& [scene, mainClass] = GetParam();
    ShippedGame game;
    game.loadScene(scene);
    engine::SceneObject* transition = game.object("Transition");
    ASSERT_NE(transition, nullptr);
    EXPECT_FALSE(transition->activeSelf());
    game.frames(1);
    EXPECT_TRUE(transition->activeSelf());
    EXPECT_EQ(game.field(mainClass, "transcationentree"), transition);
    EXPECT_FALSE(game.object("Cover")->activeSelf());
    game.frames(kSettleFrames);
    EXPECT_FALSE(transition->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, testing::ValuesIn(kLevelMainClass),
                         [](const auto& info) { return info.param.first; });

// What each level's final button runs, in order.
struct LevelEnd {
    std::string scene;
    std::vector<std::string> bindings;
};

class EveryLevelEnd : public testing::TestWithParam<LevelEnd> {};

TEST_P(EveryLevelEnd, TheFinalButtonShowsTheAdvertOnEverySecondLevelThenLeaves) {
    const LevelEnd& end = GetParam();
    ShippedGame game;
    game.enter(end.scene);
    // Every level also has a home button (the one the back key presses), which leaves without
    // ending anything; in the finale it is the way out.
    std::vector<const engine::SceneObject*> finals, homes;
    for (engine::SceneObject* o : game.engine().objectsInOrder()) {
        if (!o->part<engine::Button>()) {
            continue;
        }
        for (const auto& b : o->part<engine::Button>()->bindings) {
            if (b.className == "Scenescripte") {
                (o->part<engine::Button>()->back ? homes : finals).push_back(o);
            }
        }
    }
    ASSERT_EQ(homes.size(), 1u);
    if (finals.empty()) {
        finals = homes;
    }
    ASSERT_EQ(finals.size(), 1u);
    std::vector<std::string> bindings;
    for (const auto& b : finals[0]->part<engine::Button>()->bindings) {
        bindings.push_back((b.target ? "" : "live ") + b.className + "." + b.operation);
    }
    EXPECT_EQ(bindings, end.bindings);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, EveryLevelEnd,
    testing::Values(
        LevelEnd{"Level1", {"live GAmanager.level1complet", "Scenescripte.ToMenuLevel1"}},
        LevelEnd{"Level2", {"Admanager.ShowInterstitialAd", "Scenescripte.ToMenuLevel2"}},
        LevelEnd{"Level3", {"Scenescripte.ToMenuLevel3"}},
        LevelEnd{"Level4", {"Admanager.ShowInterstitialAd", "Scenescripte.ToMenuLevel4"}},
        LevelEnd{"Level5", {"Scenescripte.ToMenuLevel5"}},
        LevelEnd{"Level6", {"Admanager.ShowInterstitialAd", "Scenescripte.ToMenuLevel6"}},
        LevelEnd{"Level7", {"Scenescripte.ToMenuReplay"}},
        LevelEnd{"Level8", {"Admanager.ShowInterstitialAd", "Scenescripte.ToLevel9"}},
        LevelEnd{"Level9", {"Scenescripte.ToMenu"}}),
    [](const auto& info) { return info.param.scene; });

} // namespace
} // namespace content_tests
