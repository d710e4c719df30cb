// Sprites: SVG rasterised at the drawn size, PNG accepted, one texture per name and size kept
// across scene loads, a placeholder and one error line for a missing or unreadable file, and
// fresh textures once the window size has changed.
#include "platform/core/Log.h"
#include "platform/sdl/SpriteNotes.h"
#include "platform/sdl/SpriteScheduler.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

using sdl_testing::OffscreenGame;
using sdl_testing::textureSize;

TEST(SpriteCache, RasterisesSvgAtTheAskedSizeOncePerSize) {
    OffscreenGame t;
    SDL_Texture* small = t.renderer.scheduler().get("test/square", 40, 40);
    SDL_Texture* large = t.renderer.scheduler().get("test/square", 80, 80);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_NE(small, large);
    EXPECT_EQ(textureSize(small).x, 40);
    EXPECT_EQ(textureSize(small).y, 40);
    EXPECT_EQ(textureSize(large).x, 80);
    EXPECT_EQ(t.renderer.scheduler().get("test/square", 40, 40), small);
    EXPECT_EQ(t.sprites.misses(), 2u);
    EXPECT_EQ(t.sprites.hits(), 1u);
    EXPECT_TRUE(t.game.errors().empty());
}

TEST(SpriteCache, DrawnSizeOfAnotherAspectIsCoveredNotStretchedUp) {
    OffscreenGame t;
    // wide.svg is 2:1; drawn at 100 x 100 it is rasterised 200 x 100 and squeezed in place.
    const SDL_Point square = textureSize(t.renderer.scheduler().get("test/wide", 100, 100));
    EXPECT_EQ(square.x, 200);
    EXPECT_EQ(square.y, 100);
    const SDL_Point flat = textureSize(t.renderer.scheduler().get("test/wide", 100, 20));
    EXPECT_EQ(flat.x, 100);
    EXPECT_EQ(flat.y, 50);
}

TEST(SpriteCache, KeepsOnlyThePartOfASpriteThatIsNotClear) {
    OffscreenGame t;
    // test/dot: a circle of radius 40 about the middle of 100 x 100; at 250 x 250, 25..225.
    SDL_Texture* texture = t.renderer.scheduler().get("test/dot", 250, 250);
    const engine::SpriteCache::Part* dot = t.sprites.partOf(texture);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->spriteW, 250);
    EXPECT_EQ(dot->spriteH, 250);
    EXPECT_NEAR(dot->content.x, 25, 1);
    EXPECT_NEAR(dot->content.y, 25, 1);
    EXPECT_NEAR(dot->content.w, 200, 2);
    EXPECT_NEAR(dot->content.h, 200, 2);
    // The texture holds the content and a clear texel around it, and the budget counts that.
    EXPECT_EQ(dot->held.x, dot->content.x - 1);
    EXPECT_EQ(dot->held.w, dot->content.w + 2);
    EXPECT_EQ(textureSize(texture).x, dot->held.w);
    EXPECT_EQ(textureSize(texture).y, dot->held.h);
    EXPECT_EQ(t.sprites.bytes(), engine::SpriteCache::textureBytes(dot->held.w, dot->held.h));
    // Opaque to the edges: the whole texture.
    EXPECT_EQ(t.sprites.partOf(t.renderer.scheduler().get("test/square", 100, 100)), nullptr);
}

TEST(SpriteCache, ASpriteKeptInPartIsDrawnAsTheWholeOne) {
    OffscreenGame t;
    t.renderer.setResampling(false);
    t.game.loadSceneText(
        "Dot",
        testing_support::sceneJson(R"({"name": "Dot", "size": [250, 250], "sprite": "test/dot"})"));
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.renderer.lastFrame().size(), 1u);
    const SDL_FRect rect = t.renderer.lastFrame()[0].rect;
    ASSERT_NE(t.sprites.partOf(t.renderer.lastFrame()[0].texture), nullptr);
    auto stage = [&t, &rect] {
        std::vector<Uint32> pixels;
        for (int y = static_cast<int>(rect.y) - 2; y < static_cast<int>(rect.y + rect.h) + 2; ++y) {
            for (int x = static_cast<int>(rect.x) - 2; x < static_cast<int>(rect.x + rect.w) + 2;
                 ++x) {
                pixels.push_back(t.pixel(x, y));
            }
        }
        return pixels;
    };
    const std::vector<Uint32> drawn = stage();
    // The whole raster as SDL_image draws it, in the cache's texel format, copied to the same
    // place by SDL.
    SDL_RWops* file = SDL_RWFromFile(
        (sdl_testing::sdlTestAssets().root / "art/test/dot.svg").string().c_str(), "rb");
    SDL_Surface* whole = IMG_LoadSizedSVG_RW(file, 250, 250);
    SDL_RWclose(file);
    ASSERT_NE(whole, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(whole);
    ASSERT_NE(argb, nullptr);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(t.canvas.renderer(), argb);
    SDL_FreeSurface(argb);
    t.game.loadSceneText("Empty", testing_support::sceneJson(""));
    t.renderer.draw(t.game.engine());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(t.canvas.renderer(), texture, nullptr, &rect);
    SDL_RenderFlush(t.canvas.renderer());
    SDL_DestroyTexture(texture);
    EXPECT_EQ(stage(), drawn);
}

// The part of its sprite a texture of the cache holds, in the sprite's pixels.
SDL_Rect heldOf(const engine::SpriteCache& cache, SDL_Texture* texture) {
    const engine::SpriteCache::Part* part = cache.partOf(texture);
    const SDL_Point size = textureSize(texture);
    return part ? part->held : SDL_Rect{0, 0, size.x, size.y};
}

// The share of the texels of sprite `a` holds whose colour or alpha differ by more than `levels`
// from the same sprite pixels in `b` (both readable textures of the cache; b holds at least a's
// part). A sprite pixel outside what a texture holds is clear.
double shareDiffering(SDL_Texture* a, SDL_Rect heldA, SDL_Texture* b, SDL_Rect heldB, int levels) {
    void* pa = nullptr;
    void* pb = nullptr;
    int pitchA = 0;
    int pitchB = 0;
    if (SDL_LockTexture(a, nullptr, &pa, &pitchA) != 0) {
        return 1;
    }
    if (SDL_LockTexture(b, nullptr, &pb, &pitchB) != 0) {
        SDL_UnlockTexture(a);
        return 1;
    }
    long long differing = 0;
    for (int y = heldA.y; y < heldA.y + heldA.h; ++y) {
        const auto* ra = static_cast<const Uint8*>(pa) + (y - heldA.y) * pitchA;
        const auto* rb = static_cast<const Uint8*>(pb) + (y - heldB.y) * pitchB;
        for (int x = heldA.x; x < heldA.x + heldA.w; ++x) {
            for (int c = 0; c < 4; ++c) {
                if (std::abs(ra[(x - heldA.x) * 4 + c] - rb[(x - heldB.x) * 4 + c]) > levels) {
                    ++differing;
                    break;
                }
            }
        }
    }
    SDL_UnlockTexture(b);
    SDL_UnlockTexture(a);
    return static_cast<double>(differing) / (static_cast<double>(heldA.w) * heldA.h);
}

TEST(SpriteCache, LargeSvgDrawnInBandsAcrossTheWorkersIsTheSpriteDrawnWhole) {
    // Drawn as a frame's missing sprite, one this large is drawn in bands where there are
    // workers; get() alone draws it whole on the calling thread.
    for (const char* name : {"test/dot", "test/square"}) {
        SCOPED_TRACE(name);
        OffscreenGame whole;
        OffscreenGame banded;
        SDL_Texture* expected = whole.renderer.scheduler().get(name, 900, 700);
        EXPECT_EQ(banded.sprites.find(name, 900, 700), nullptr);
        engine::SpriteNotes noted;
        noted.note(name, 900, 700);
        EXPECT_EQ(banded.renderer.scheduler().draw(noted), 1u);
        EXPECT_TRUE(noted.empty());
        SDL_Texture* drawn = banded.renderer.scheduler().get(name, 900, 700);
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(expected, nullptr);
        // A banded texture holds the whole sprite; one drawn whole may keep only its content.
        const SDL_Rect heldBanded = heldOf(banded.sprites, drawn);
        const SDL_Rect heldWhole = heldOf(whole.sprites, expected);
        EXPECT_EQ(heldBanded.w, 900);
        ASSERT_EQ(heldBanded.h, 900);
        EXPECT_EQ(banded.sprites.isOpaque(drawn), whole.sprites.isOpaque(expected));
        const SDL_Rect* content = banded.sprites.contentOf(drawn);
        const SDL_Rect* expectedContent = whole.sprites.contentOf(expected);
        ASSERT_EQ(content == nullptr, expectedContent == nullptr);
        if (content) {
            EXPECT_NEAR(content->x, expectedContent->x, 1);
            EXPECT_NEAR(content->y, expectedContent->y, 1);
            EXPECT_NEAR(content->w, expectedContent->w, 1);
            EXPECT_NEAR(content->h, expectedContent->h, 1);
        }
        // A band starts its edges afresh: a few edge texels differ by a level or two.
        EXPECT_LT(shareDiffering(expected, heldWhole, drawn, heldBanded, 8), 0.001);
        EXPECT_EQ(banded.sprites.misses(), 1u);
        EXPECT_TRUE(banded.game.errors().empty());
    }
}

TEST(SpriteCache, OverBudgetDropsTheLeastRecentlyShownScenesSpritesNeverTheCurrentOnes) {
    OffscreenGame t;
    constexpr std::size_t kSquare = 100 * 100 * 4; // bytes of a 100 x 100 texture
    t.sprites.setBudget(2 * kSquare);
    t.sprites.beginScene(); // scene 1 shows a
    t.renderer.scheduler().get("test/square", 100, 100);
    t.sprites.beginScene(); // scene 2 shows b
    t.renderer.scheduler().get("test/dot", 100, 100);
    t.sprites.beginScene(); // scene 3 shows c and b again
    SDL_Texture* c = t.renderer.scheduler().get("test/dot", 101, 99);
    SDL_Texture* b = t.renderer.scheduler().get("test/dot", 100, 100);
    // The dots keep only their content (and a clear texel round it).
    const std::size_t bBytes = static_cast<std::size_t>(textureSize(b).x * textureSize(b).y) * 4;
    const std::size_t cBytes = static_cast<std::size_t>(textureSize(c).x * textureSize(c).y) * 4;
    EXPECT_EQ(t.sprites.bytes(), kSquare + bBytes + cBytes);
    const std::uint64_t generation = t.sprites.generation();
    t.sprites.trimToBudget();
    // a (scene 1) goes; b and c are the current scene's.
    EXPECT_EQ(t.sprites.size(), 2u);
    EXPECT_EQ(t.sprites.bytes(), bBytes + cBytes);
    EXPECT_GT(t.sprites.generation(), generation);
    EXPECT_EQ(t.renderer.scheduler().get("test/dot", 100, 100), b);
    EXPECT_EQ(t.renderer.scheduler().get("test/dot", 101, 99), c);
    const std::uint64_t misses = t.sprites.misses();
    t.renderer.scheduler().get("test/square", 100, 100); // made again
    EXPECT_EQ(t.sprites.misses(), misses + 1);

    // A scene larger than the budget keeps all of its own.
    t.sprites.setBudget(kSquare / 2);
    t.sprites.trimToBudget();
    EXPECT_EQ(t.sprites.size(), 3u);
}

TEST(SpriteCache, PngIsLoadedAsItIs) {
    OffscreenGame t;
    SDL_Texture* texture = t.renderer.scheduler().get("test/red", 30, 30);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(textureSize(texture).x, 4);
    EXPECT_EQ(textureSize(texture).y, 2);
    EXPECT_TRUE(t.game.errors().empty());
}

struct BadSprite {
    const char* name;
    const char* sprite;
    const char* namedInTheError;
    const char* why = ""; // the limit or the fault the line names
};

class UnusableSprite : public testing::TestWithParam<BadSprite> {};

TEST_P(UnusableSprite, IsOneErrorLineAndAVisiblePlaceholder) {
    OffscreenGame t;
    t.game.loadSceneText("Bad", testing_support::sceneJson(R"(
        {"name": "Good", "position": [-200, 0], "size": [100, 100], "sprite": "test/square"},
        {"name": "Bad", "position": [100, 0], "size": [200, 200], "sprite": "test/square"})"));
    t.game.object("Bad")->sprite = GetParam().sprite; // as a script changing an image would
    t.renderer.draw(t.game.engine());
    t.game.engine().viewport() = engine::Viewport::fit({360, 640});
    for (int i = 0; i < 10; ++i) {
        t.renderer.draw(t.game.engine()); // other sizes too, once the new size has settled
    }
    const auto errors = t.game.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().namedInTheError), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().why), std::string::npos) << errors[0];

    t.game.engine().viewport() = engine::Viewport::fit({720, 1280});
    for (int i = 0; i < 10; ++i) {
        t.renderer.draw(t.game.engine());
    }
    // The placeholder's magenta and dark checker covers the object's rectangle (centre 460, 640).
    std::set<Uint32> colours;
    for (int x = 370; x < 550; x += 10) {
        colours.insert(t.pixel(x, 640));
    }
    EXPECT_TRUE(colours.count(0xFF00DC)) << "no magenta";
    EXPECT_TRUE(colours.count(0x282828)) << "no dark cells";
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableSprite,
    testing::Values(
        BadSprite{"Missing", "test/nothing", "art/test/nothing.svg"},
        BadSprite{"Unreadable", "test/broken", "art/test/broken.svg", "not an SVG file"},
        // 560:1 drawn square: covering the drawn size would take a 112000 x 200 raster.
        BadSprite{"FarOtherAspect", "test/aspect560", "art/test/aspect560.svg",
                  "past the largest sprite raster (4096 pixels a side"},
        // SDL_image's rasteriser reads past the stops of a one-stop gradient.
        BadSprite{"OneStopGradient", "test/onestop", "art/test/onestop.svg",
                  "gradient \"g\" has fewer than two colour stops"},
        // SDL_image's reader fails on a drawing without a size and leaks its parse.
        BadSprite{"NoSize", "test/nosize", "art/test/nosize.svg", "no positive width"},
        // The header says 20000 x 20000: refused before anything is decoded.
        BadSprite{"HugePng", "test/huge", "art/test/huge.png",
                  "a 20000 x 20000 raster is past the largest sprite raster"},
        // A BMP named .png is not handed to SDL_image's other readers.
        BadSprite{"PngInName", "test/disguised", "art/test/disguised.png", "not a PNG file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteCache, DrawingTooCostlyToRasteriseIsRefusedBeforeItStarts) {
    // 1300 full-canvas rectangles of a square drawing covering the 720 x 1280 screen: a 1280 x
    // 1280 raster, 2.1 G pixel fills, some 10 s of SDL_image's rasteriser on a desktop core.
    OffscreenGame t;
    t.game.loadSceneText("Costly", testing_support::sceneJson(R"(
        {"name": "Costly", "position": [0, 0], "size": [720, 1280], "sprite": "test/costly"})"));
    t.renderer.draw(t.game.engine());
    const auto errors = t.game.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("art/test/costly.svg"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("rasterising it at 1280 x 1280 would take 2"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("M pixel fills, past the most for a sprite (500 M)"),
              std::string::npos)
        << errors[0];
    // Smaller, the same drawing is within the budget: no second line.
    t.game.loadSceneText("Small", testing_support::sceneJson(R"(
        {"name": "Small", "position": [0, 0], "size": [100, 100], "sprite": "test/costly"})"));
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.game.errors().size(), 1u);
}

TEST(SpriteCache, SpritesAreCachedAcrossSceneLoads) {
    OffscreenGame t;
    t.game.loadSceneText("First", testing_support::sceneJson(R"(
        {"name": "A", "position": [0, -200], "size": [100, 100], "sprite": "test/square"},
        {"name": "B", "position": [0, 200], "size": [200, 100], "sprite": "test/wide"})"));
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.sprites.misses(), 2u);
    EXPECT_EQ(t.sprites.hits(), 0u);

    // The next scene shows the square at the same size and the wide one at another.
    t.game.loadSceneText("Second", testing_support::sceneJson(R"(
        {"name": "Again", "position": [100, 0], "size": [100, 100], "sprite": "test/square"},
        {"name": "Bigger", "position": [0, 300], "size": [400, 200], "sprite": "test/wide"})"));
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.sprites.hits(), 1u);
    EXPECT_EQ(t.sprites.misses(), 3u);
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.sprites.hits(), 3u);
    EXPECT_EQ(t.sprites.misses(), 3u);
}

TEST(SpriteCache, WindowSizeChangeRasterisesAgainOnceTheSizeHasSettled) {
    OffscreenGame t;
    t.game.loadSceneText("One", testing_support::sceneJson(R"(
        {"name": "A", "position": [0, 0], "size": [100, 100], "sprite": "test/square"})"));
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.renderer.lastFrame().size(), 1u);
    EXPECT_EQ(textureSize(t.renderer.lastFrame()[0].texture).x, 100);

    t.game.engine().viewport() = engine::Viewport::fit({360, 640});
    t.renderer.draw(t.game.engine());
    // While the size may still change the old texture is drawn at the new size.
    EXPECT_EQ(textureSize(t.renderer.lastFrame()[0].texture).x, 100);
    EXPECT_FLOAT_EQ(t.renderer.lastFrame()[0].rect.w, 50);
    for (int i = 0; i < 10; ++i) {
        t.renderer.draw(t.game.engine());
    }
    EXPECT_EQ(textureSize(t.renderer.lastFrame()[0].texture).x, 50);
    EXPECT_EQ(t.sprites.misses(), 2u);
    EXPECT_EQ(t.sprites.size(), 1u) << "textures of the old size are dropped";
}

} // namespace
