// Large SVGs drawn in bands: the joined bands are the picture SDL_image draws from the whole
// file (the shipped backgrounds, at the sizes the game draws them and at a size of another
// aspect), and a root the planner cannot be sure of is left to be drawn whole.
#include "platform/raster/SvgBands.h"

#include "platform/core/ContentFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::SvgBandPlan;

SDL_Surface* drawWhole(const std::string& text, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// The bands drawn one by one and their own rows joined into one picture.
SDL_Surface* drawInBands(const SvgBandPlan& plan) {
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, plan.width(), plan.height(), 32, SDL_PIXELFORMAT_RGBA32);
    for (const engine::SvgBand& band : plan.bands()) {
        SDL_Surface* drawn = plan.drawBand(plan.bandText(band), band);
        if (!drawn || drawn->format->format != SDL_PIXELFORMAT_RGBA32) {
            SDL_FreeSurface(drawn);
            SDL_FreeSurface(picture);
            return nullptr;
        }
        for (int y = 0; y < band.count; ++y) {
            std::memcpy(static_cast<Uint8*>(picture->pixels) + (band.first + y) * picture->pitch,
                        static_cast<const Uint8*>(drawn->pixels) +
                            (plan.rowsAbove(band) + y) * drawn->pitch,
                        static_cast<std::size_t>(plan.width()) * 4);
        }
        SDL_FreeSurface(drawn);
    }
    return picture;
}

// The share of pixels of two RGBA surfaces of one size that differ by more than `levels` in a
// channel.
double shareDiffering(SDL_Surface* a, SDL_Surface* b, int levels) {
    long long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            for (int c = 0; c < 4; ++c) {
                if (std::abs(ra[x * 4 + c] - rb[x * 4 + c]) > levels) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a->w) * a->h);
}

TEST(SvgBands, JoinedBandsAreTheWholePicture) {
    struct Case {
        const char* file;
        int w, h;
    };
    // Backgrounds at the game's size (720 x 1600, a viewBox starting above 0), at a size that
    // is not a whole multiple of the band, and squeezed to cover another aspect; a small band
    // size so that many band edges are crossed.
    const Case cases[] = {{"bg/title", 720, 1600},
                          {"bg/dressup_garden", 720, 1600},
                          {"bg/dressup_evening", 413, 918},
                          {"bg/makeup", 600, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = std::string(WARDROBE_STAGED_CONTENT) + "/art/" + c.file + ".svg";
        const engine::ContentBytes bytes = engine::readContentFile(path, 1 << 22);
        ASSERT_TRUE(bytes.ok()) << bytes.error;
        const auto plan = SvgBandPlan::make(bytes.bytes, c.w, c.h, 20000);
        ASSERT_TRUE(plan.has_value());
        EXPECT_GT(plan->bands().size(), 4u);
        // Bands of one height (within a row), top to bottom without a gap: no thin last band.
        int next = 0;
        for (const engine::SvgBand& band : plan->bands()) {
            EXPECT_EQ(band.first, next);
            EXPECT_LE(std::abs(band.count - plan->bands().front().count), 1);
            next = band.first + band.count;
        }
        EXPECT_EQ(next, plan->height());
        // The whole drawing as the sprite cache makes it: fitted, or covering when it would
        // fall short of the asked size.
        SDL_Surface* whole = drawWhole(bytes.bytes, c.w, c.h);
        ASSERT_NE(whole, nullptr);
        if (whole->w < c.w - 1 || whole->h < c.h - 1) {
            const bool tooShort = whole->h < c.h - 1;
            SDL_FreeSurface(whole);
            whole = tooShort ? drawWhole(bytes.bytes, 0, c.h) : drawWhole(bytes.bytes, c.w, 0);
        }
        SDL_Surface* banded = drawInBands(*plan);
        ASSERT_NE(banded, nullptr);
        EXPECT_EQ(banded->w, whole->w);
        EXPECT_EQ(banded->h, whole->h);
        if (banded->w == whole->w && banded->h == whole->h) {
            // The reader steps along each edge in fixed point from the edge's first row, so a
            // long edge drifts by a fraction of a pixel further down the whole picture than in
            // a band, which starts afresh: a few edge pixels differ, nothing else.
            EXPECT_LT(shareDiffering(banded, whole, 8), 0.005);
            EXPECT_LT(shareDiffering(banded, whole, 2), 0.02);
        }
        SDL_FreeSurface(banded);
        SDL_FreeSurface(whole);
    }
}

TEST(SvgBands, RootsThatCannotBeBandedSafelyAreDrawnWhole) {
    const char* const roots[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="72mm" height="160mm" viewBox="0 0 720 1600">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600" viewBox="0 0 720 800">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600" viewBox="0 0 720 1600" preserveAspectRatio="xMinYMin">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600" viewBox="0 0 720">)",
        R"(<svg width=720 height=1600 viewBox="0 0 720 1600">)",
        R"(<svgfont width="720" height="1600" viewBox="0 0 720 1600">)",
    };
    for (const char* root : roots) {
        SCOPED_TRACE(root);
        const std::string text = std::string(root) + R"(<rect width="720" height="1600"/></svg>)";
        EXPECT_FALSE(SvgBandPlan::make(text, 720, 1600, 20000).has_value());
    }
    // A picture fitted by its height: the reader's scale for a band could not be the same.
    const std::string tall =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600" viewBox="0 0 720 1600"><rect width="720" height="1600"/></svg>)";
    EXPECT_FALSE(SvgBandPlan::make(tall, 360, 2000, 20000).has_value());
    EXPECT_TRUE(SvgBandPlan::make(tall, 900, 1400, 20000).has_value()); // covered by width
}

} // namespace
