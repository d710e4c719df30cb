// Large SVGs drawn in bands from one parse: the joined bands are the picture SDL_image draws
// from the whole file (the shipped backgrounds at the sizes the game draws them and at a size of
// another aspect, and roots of every kind: units, no viewBox, an aspect the viewBox does not
// keep).
#include "platform/raster/SvgBands.h"

#include "platform/core/ContentFile.h"
#include "platform/raster/SpriteRaster.h"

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
        SDL_Surface* drawn = plan.drawBand(band);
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

// The picture of the file as the sprite cache has SDL_image draw it: fitted to w x h, or
// covering it when the fitted one would fall short.
SDL_Surface* drawnBySdlImage(const std::string& text, int w, int h) {
    SDL_Surface* whole = drawWhole(text, w, h);
    if (whole && (whole->w < w - 1 || whole->h < h - 1)) {
        const bool tooShort = whole->h < h - 1;
        SDL_FreeSurface(whole);
        whole = tooShort ? drawWhole(text, 0, h) : drawWhole(text, w, 0);
    }
    return whole;
}

// The joined bands and the whole picture of one parse against SDL_image's picture of the file.
void expectSdlImagesPicture(const std::string& text, int w, int h) {
    std::string error;
    const auto picture = engine::readSvgPicture(text, w, h, error);
    ASSERT_NE(picture, nullptr) << error;
    const SvgBandPlan plan(picture, 20000);
    EXPECT_GT(plan.bands().size(), 4u);
    // Bands of one height (within a row), top to bottom without a gap: no thin last band.
    int next = 0;
    for (const engine::SvgBand& band : plan.bands()) {
        EXPECT_EQ(band.first, next);
        EXPECT_LE(std::abs(band.count - plan.bands().front().count), 1);
        next = band.first + band.count;
    }
    EXPECT_EQ(next, plan.height());
    SDL_Surface* reference = drawnBySdlImage(text, w, h);
    SDL_Surface* whole = picture->drawWhole();
    SDL_Surface* banded = drawInBands(plan);
    ASSERT_NE(reference, nullptr);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(banded, nullptr);
    EXPECT_EQ(whole->w, reference->w);
    EXPECT_EQ(whole->h, reference->h);
    EXPECT_EQ(banded->w, reference->w);
    EXPECT_EQ(banded->h, reference->h);
    if (whole->w == reference->w && whole->h == reference->h) {
        // The same reader built the same way: the same pixels.
        EXPECT_EQ(shareDiffering(whole, reference, 0), 0.0);
    }
    if (banded->w == reference->w && banded->h == reference->h) {
        // A band is the picture moved up by whole rows before its edges are stepped along in
        // fixed point, so an edge may land a rounding apart: a few edge pixels differ by a
        // level or two, nothing else.
        EXPECT_LT(shareDiffering(banded, reference, 8), 0.005);
        EXPECT_LT(shareDiffering(banded, reference, 2), 0.02);
    }
    SDL_FreeSurface(banded);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(reference);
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
        expectSdlImagesPicture(bytes.bytes, c.w, c.h);
    }
}

TEST(SvgBands, EveryKindOfRootIsBandedAsSdlImageDrawsIt) {
    // Roots whose sizes come from units, from no viewBox, from a viewBox of another aspect or
    // its own alignment: the reader works the scale out once, and every band uses it.
    const char* const roots[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="72mm" height="160mm" viewBox="0 0 720 1600">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600" viewBox="0 0 720 800">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600" viewBox="0 0 720 1600" preserveAspectRatio="xMinYMin">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-40 -90 720 1600">)",
    };
    const std::string shapes =
        R"(<rect x="20" y="30" width="680" height="1500" rx="90" fill="#c8467a"/>)"
        R"(<circle cx="360" cy="800" r="300" fill="#f3d9a4" opacity="0.7"/>)"
        R"(<path d="M0 0 L720 1600" stroke="#1b1b4a" stroke-width="6"/></svg>)";
    for (const char* root : roots) {
        SCOPED_TRACE(root);
        const std::string text = std::string(root) + shapes;
        expectSdlImagesPicture(text, 720, 1600);
        // Fitted by its height: a band's scale is the picture's all the same.
        expectSdlImagesPicture(text, 360, 2000);
    }
}

} // namespace
