// Drawing ahead: while a scene is shown, the sprites of the scenes its classes load are drawn on
// idle workers, within the room the texture budget leaves; the shown scene's sprites are never
// dropped for them, they are the first dropped when a scene needs room, and the next scene's
// first frame finds them ready. Scenes in tests/platform/sdl/assets/scenes: AheadNext shows
// test/square at 400 x 400 and test/dot at 200 x 200 (and hides test/wide), AheadOther shows
// test/dot at 300 x 300.
#include "platform/sdl/SpritePrefetch.h"

#include "platform/core/ScriptClass.h"
#include "platform/sdl/SpriteScheduler.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::SpriteCache;

// Loads the two scenes ahead, and the scene it is on.
class Leads : public engine::Script {
  public:
    static void describe(engine::ClassBuilder<Leads>& c) {
        c.loads({"AheadNext", "Here", "AheadOther"});
    }
};

// Loads one of them again.
class LeadsBack : public engine::Script {
  public:
    static void describe(engine::ClassBuilder<LeadsBack>& c) { c.loads({"AheadOther"}); }
};

const engine::ScriptRegistry& leadingRegistry() {
    static const engine::ScriptRegistry r = [] {
        engine::ScriptRegistry registry;
        registry.add<Leads>("Leads");
        registry.add<LeadsBack>("LeadsBack");
        return registry;
    }();
    return r;
}

const char* const kHere = R"({"objects": [
    {"name": "Camera", "camera": {"main": true}},
    {"name": "Logic", "scripts": [{"class": "LeadsBack"}, {"class": "Leads"}]},
    {"name": "Back", "size": [100, 100], "sprite": "test/square"}]})";

struct LeadingGame : sdl_testing::Offscreen<testing_support::TestEngine> {
    LeadingGame() : Offscreen(leadingRegistry(), sdl_testing::sdlTestAssets()) {
        game.loadSceneText("Here", kHere);
    }

    // Draws frames until `count` sprites have been drawn ahead (a bounded number of frames).
    void drawUntilDrawnAhead(std::uint64_t count) {
        for (int frame = 0; frame < 2000 && sprites.drawnAhead() < count; ++frame) {
            renderer.draw(game.engine());
            SDL_Delay(2);
        }
    }

    // Whether the cache holds the sprite now (looking does not mark it as used).
    bool holds(const char* name, int w, int h) { return sprites.find(name, w, h) != nullptr; }
};

constexpr std::size_t bytesOf(int side) {
    return SpriteCache::textureBytes(side, side);
}

TEST(SpritePrefetch, TheScenesLedToAreEachNamedOnceInSceneOrderWithoutTheSceneItself) {
    LeadingGame t;
    EXPECT_EQ(engine::scenesLedTo(t.game.engine()),
              (std::vector<std::string>{"AheadOther", "AheadNext"}));
}

TEST(SpritePrefetch, TheNextScenesShownSpritesAreDrawnAheadAndItsFirstFrameFindsThem) {
    LeadingGame t;
    ASSERT_TRUE(t.renderer.drawingAhead());
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.sprites.misses(), 1u);     // Back
    EXPECT_EQ(t.sprites.drawnAhead(), 0u); // not in the scene's first frames
    t.drawUntilDrawnAhead(3);
    EXPECT_EQ(t.sprites.drawnAhead(), 3u); // Other, Big and Dot; not the hidden one
    EXPECT_TRUE(t.holds("test/dot", 300, 300));
    EXPECT_TRUE(t.holds("test/square", 400, 400));
    EXPECT_FALSE(t.holds("test/wide", 100, 50));
    EXPECT_EQ(t.sprites.misses(), 1u);

    ASSERT_TRUE(t.game.engine().loadSceneNow("AheadNext").empty());
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.sprites.misses(), 1u); // nothing drawn for the first frame
    EXPECT_EQ(t.renderer.lastFrame().size(), 2u);
    EXPECT_TRUE(t.game.errors().empty());
}

TEST(SpritePrefetch, DrawingAheadOnlyFillsTheBudgetsRoomAndIsTheFirstDroppedForAScene) {
    LeadingGame t;
    // Room for Back and AheadOther's dot at its whole size (what drawing ahead reckons with
    // before it is drawn); kept as its content, the dot leaves less room than any sprite of
    // AheadNext needs.
    t.sprites.setBudget(bytesOf(100) + bytesOf(300));
    t.drawUntilDrawnAhead(1);
    for (int frame = 0; frame < 30; ++frame) {
        t.renderer.draw(t.game.engine()); // nothing more comes
    }
    EXPECT_EQ(t.sprites.drawnAhead(), 1u);
    EXPECT_TRUE(t.holds("test/dot", 300, 300));
    EXPECT_FALSE(t.holds("test/square", 400, 400));
    EXPECT_TRUE(t.holds("test/square", 100, 100)); // the shown scene's own: never dropped
    EXPECT_LE(t.sprites.bytes(), t.sprites.budget());

    // AheadSmall (a dot at 200 x 200) needs room: the sprite drawn ahead goes before Here's.
    ASSERT_TRUE(t.game.engine().loadSceneNow("AheadSmall").empty());
    t.renderer.draw(t.game.engine());
    EXPECT_TRUE(t.holds("test/dot", 200, 200));
    EXPECT_FALSE(t.holds("test/dot", 300, 300));
    EXPECT_TRUE(t.holds("test/square", 100, 100));
    EXPECT_LE(t.sprites.bytes(), t.sprites.budget());
}

TEST(SpritePrefetch, AFrameLooksAtOneSceneAheadAtMost) {
    // No room for anything: each scene looked at gives nothing to draw. Looking at one loads its
    // file, so a frame that looked at every such scene in turn was a stall.
    LeadingGame t;
    t.renderer.draw(t.game.engine());
    t.sprites.setBudget(t.sprites.bytes());
    int looked = 0;
    engine::SpritePrefetch prefetch(
        t.renderer.scheduler(),
        {[&looked](const engine::Engine&, const std::string&) {
             ++looked;
             return std::vector<engine::SpriteRequest>{{"test/dot", 64, 64}};
         },
         {}});
    for (int frame = 1; frame < engine::SpritePrefetch::kFramesBeforeStart; ++frame) {
        prefetch.step(t.game.engine());
    }
    EXPECT_EQ(looked, 0);
    for (int expected = 1; expected <= 2; ++expected) {
        prefetch.step(t.game.engine());
        EXPECT_EQ(looked, expected);
        EXPECT_FALSE(prefetch.drawing());
    }
    EXPECT_TRUE(prefetch.scenesLeft().empty());
}

TEST(SpritePrefetch, ANewSceneWaitsForWhatIsBeingDrawnAheadAndKeepsIt) {
    LeadingGame t;
    for (int frame = 0; frame < engine::SpritePrefetch::kFramesBeforeStart; ++frame) {
        t.renderer.draw(t.game.engine()); // the first scene ahead starts drawing
    }
    // Whatever is in hand is finished and kept before the new scene's first frame looks.
    ASSERT_TRUE(t.game.engine().loadSceneNow("AheadOther").empty());
    t.renderer.draw(t.game.engine());
    EXPECT_TRUE(t.holds("test/dot", 300, 300));
    EXPECT_EQ(t.sprites.misses() + t.sprites.drawnAhead(), 2u); // drawn once, either way
    EXPECT_TRUE(t.game.errors().empty());
}

} // namespace
