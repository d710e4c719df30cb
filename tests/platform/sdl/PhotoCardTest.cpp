// The card that answers the camera button: "saved" with the photo's thumbnail, or "not
// saved", for about two seconds over the frame.
#include "platform/sdl/PhotoCard.h"

#include "platform/sdl/StagePhoto.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A window point of design point (x, y) at scale 1, in the card's art (260 x 420).
int cardX(float artX) {
    // The art is scaled by the card's width over the art's width, then moved to the card's left
    // edge; the cast drops the fraction.
    return static_cast<int>(engine::PhotoCard::kX +
                            artX * engine::PhotoCard::kWidth / engine::PhotoCard::kArtWidth);
}
// The height uses the width's factor too, so the art keeps its proportions.
int cardY(float artY) {
    return static_cast<int>(engine::PhotoCard::kY +
                            artY * engine::PhotoCard::kWidth / engine::PhotoCard::kArtWidth);
}

// The art's round signs under the window, beside the tick or cross (tools/svgpreview/artgen/
// photo.py).
constexpr Uint32 kSavedGreen = 0x6cc48a;
constexpr Uint32 kNotSavedRed = 0xe0707e;
// The same colour as photo() fills in, as 0xRRGGBB; change both together.
constexpr Uint32 kPhotoColour = 0x20a040;

class PhotoCardTest : public testing::Test {
  protected:
    // A one-colour photo of design size.
    engine::SurfacePtr photo() const {
        engine::SurfacePtr p(
            SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 24, SDL_PIXELFORMAT_RGB24));
        SDL_FillRect(p.get(), nullptr, SDL_MapRGB(p->format, 0x20, 0xa0, 0x40));
        return p;
    }

    // Clearing to black first removes the card of the frame before, so a pixel the card leaves
    // alone reads 0.
    void drawFrame(float dt) {
        SDL_SetRenderDrawColor(canvas.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(canvas.renderer());
        card.draw(canvas.renderer(), scene.scheduler(), viewport, dt);
    }

    // The pitch is a row's length in bytes, so dividing by 4 steps in whole pixels; this holds
    // only for a surface with 32-bit pixels. SDL_GetRGB undoes the surface's channel order, so the
    // result compares with the 0xRRGGBB constants.
    Uint32 pixel(int x, int y) const {
        SDL_Surface* s = canvas.surface();
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g,
                   &b);
        return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
    }

    // The order matters: the sprite cache is built from the canvas's renderer, and the scene
    // renderer from both.
    engine::OffscreenCanvas canvas{720, 1280};
    engine::SpriteCache sprites{canvas.renderer(), engine::AssetPaths::at(WARDROBE_STAGED_CONTENT)};
    engine::SceneRenderer scene{canvas.renderer(), sprites};
    engine::Viewport viewport = engine::Viewport::fit({720, 1280});
    engine::PhotoCard card;
};

TEST_F(PhotoCardTest, SavedShowsTheThumbnailAndTheTickForAboutTwoSeconds) {
    const engine::SurfacePtr p = photo();
    card.show(canvas.renderer(), viewport, p.get(), true);
    drawFrame(1.0f / 60);
    EXPECT_TRUE(card.saved());
    EXPECT_EQ(pixel(cardX(146), cardY(385)), kSavedGreen);
    EXPECT_EQ(pixel(cardX(130), cardY(185)), kPhotoColour) << "the thumbnail in its window";
    EXPECT_EQ(pixel(10, 10), 0u) << "nothing beside the card";

    // The frame drawn above already counts, so the sum starts at one step. The bound of 5 seconds
    // ends the loop if the card never goes away, and the tolerance of 0.05 is three frames.
    float shown = 1.0f / 60;
    while (card.shown() && shown < 5) {
        drawFrame(1.0f / 60);
        shown += 1.0f / 60;
    }
    EXPECT_NEAR(shown, engine::PhotoCard::kShownSeconds, 0.05);
    // The canvas still holds what the loop drew last, so one more cleared frame is needed before
    // looking for the card.
    drawFrame(1.0f / 60);
    EXPECT_EQ(pixel(cardX(146), cardY(385)), 0u) << "gone once its time is up";
}

TEST_F(PhotoCardTest, NotSavedShowsItsOwnSignAndNoThumbnail) {
    const engine::SurfacePtr p = photo();
    // The photo is handed over here too, so a missing picture cannot be the reason that no
    // thumbnail shows.
    card.show(canvas.renderer(), viewport, p.get(), false);
    drawFrame(1.0f / 60);
    EXPECT_FALSE(card.saved());
    EXPECT_TRUE(card.shown());
    EXPECT_EQ(pixel(cardX(146), cardY(385)), kNotSavedRed);
    EXPECT_NE(pixel(cardX(40), cardY(40)), kPhotoColour);
}

} // namespace
