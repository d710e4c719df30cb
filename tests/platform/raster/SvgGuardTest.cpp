// Our guard in front of SDL_image's SVG reader: the drawing's size as the reader takes it, what
// it refuses and why, and every shipped sprite let through within the sprite budgets.
#include "platform/raster/SvgGuard.h"

#include "platform/core/Assets.h"
#include "platform/raster/SpriteBudget.h"
#include "platform/raster/SpriteRaster.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct SizeCase {
    const char* svg;
    double width;
    double height;
};

TEST(SvgGuard, TakesTheSizeAsTheReaderDoes) {
    const SizeCase cases[] = {
        {R"(<svg width="720" height="1280">)", 720, 1280},
        {R"(<svg viewBox="0 0 200 100">)", 200, 100},
        {R"(<svg width="0" height="50" viewBox="0,0,30,40">)", 30, 50},
        {R"(<svg width="1in" height="72pt">)", 96, 96},
        {R"(<?xml version="1.0"?><!-- <svg width="1"> --><svg height='2' width='3'>)", 3, 2},
        {R"(<svg width="10" width="20" height="5">)", 20, 5},
    };
    for (const auto& c : cases) {
        engine::SvgFacts facts;
        const auto refused = engine::guardSvg(c.svg, facts);
        EXPECT_FALSE(refused) << c.svg << ": " << *refused;
        EXPECT_DOUBLE_EQ(facts.width, c.width) << c.svg;
        EXPECT_DOUBLE_EQ(facts.height, c.height) << c.svg;
    }
}

struct RefusedCase {
    std::string svg;
    const char* why;
};

TEST(SvgGuard, RefusesWhatTheReaderHandlesUnsafely) {
    const RefusedCase cases[] = {
        {"just text", "not an SVG file"},
        {R"(<svg width="10" height="10"><svg width="1e9" height="1e9"></svg></svg>)",
         "more than one <svg> element"},
        {R"(<svg width="50%" height="10">)", "its width is not a number"},
        {R"(<svg width=" 10" height="10">)", "its width is not a number"},
        {R"(<svg width="-10" height="10">)", "no positive width"},
        // The reader skips an <svg> inside <defs> (fuzz_sprite found it failing and leaking).
        {R"(<defs><svg width="10" height="10"></svg></defs>)", "not an SVG file"},
        {R"(<svg width="10">)", "no positive height"},
        {R"(<svg width="0x10" height="10">)", "its width is not a number"},
        // The reader stops reading the element at a viewBox short of four numbers (fuzz_sprite
        // found that SDL_image then fails and leaks its parse).
        {R"(<svg viewBox="0 0 10" width="5" height="5">)", "no positive height"},
        {R"(<svg a="0 0 256" viewBox="" width="5" height="5">)", "no positive width"},
        {R"(<svg width="10" height="10"><radialGradient id="r"><stop/></radialGradient>)",
         "gradient \"r\" has fewer than two colour stops"},
        // The reader adds a stop to the gradient begun last, wherever it stands, but a shape
        // gets the stops read so far: here the circle's gradient has one (fuzz_sprite found it).
        {R"(<svg width="64" height="64"><defs><radialGradient id="sp"><stop offset="1" />)"
         R"x(</radialGradient></defs><circle r="32" fill="url(#sp)"/><stop offset="0" />)x",
         "a <stop> outside its gradient"},
        {R"(<svg width="9" height="9"><linearGradient id="a"><stop offset="0" /><rect />)"
         R"(<stop offset="1" /></linearGradient>)",
         "a drawn element inside gradient \"a\""},
        {R"(<svg width="10" height="10"><linearGradient id="a"/><linearGradient id="b">)"
         R"(<stop /><stop /></linearGradient>)",
         "gradient \"a\" has fewer than two colour stops"},
        // Each dash is a stroke for the reader: a dashed curve through 27 G made billions; here
        // 0.27 G (fuzz_sprite found it running for minutes), in an attribute or a style alike.
        {R"(<svg width="720" height="1280"><path d="M360,1300C473,410 271111115,364 270,320")"
         R"( stroke="#f3d9b8" stroke-dasharray="14 22"/></svg>)",
         "its dashed strokes could make 527"},
        {R"(<svg width="9" height="9"><path d="M0 0 L 900000 0" style="stroke-dasharray: 1"/>)",
         "dashes, past 1000000"},
        // The reader computes a transform from as many numbers as it takes, written or not
        // (valgrind found uninitialised reads on the fuzz corpus).
        {R"x(<svg width="9" height="9"><rect width="5" transform="rotate()"/>)x",
         "a rotate transform with 0 numbers"},
        {R"x(<svg width="9" height="9"><g transform="translate(1) matrix(1 0 0)">)x",
         "a matrix transform with 3 numbers"},
        {R"x(<svg width="9" height="9"><rect style="fill:#fff;transform:rotate(3 4)"/>)x",
         "a rotate transform with 2 numbers"},
        {R"(<svg width="9" height="9"><linearGradient id="g" gradientTransform="scale"/>)",
         "a scale transform with 0 numbers"},
        // 0 times an exponent that overflows is not a number for the reader: the rasteriser
        // indexed its gradient table with it and crashed (found by fuzz_sprite).
        {R"(<svg width="9" height="9"><linearGradient id="g" y1="0e382">)",
         "in y1: the number 0e382, past 1000000000 or an exponent of 30"},
        {R"(<svg width="9" height="9"><path d="M0 0L3e38 1"/>)", "in d: the number 3e38"},
        // Text after a NUL is not read by the reader.
        {std::string("<svg width=\"10\" height=\"10\"><linearGradient id=\"n\"><stop/>\0<stop/>",
                     66),
         "gradient \"n\" has fewer than two colour stops"},
    };
    for (const auto& c : cases) {
        engine::SvgFacts facts;
        const auto refused = engine::guardSvg(c.svg, facts);
        ASSERT_TRUE(refused) << c.svg;
        EXPECT_NE(refused->find(c.why), std::string::npos) << c.svg << ": " << *refused;
    }
}

TEST(SvgGuard, GradientTakesTheStopsOfTheOneItLinksTo) {
    engine::SvgFacts facts;
    EXPECT_FALSE(engine::guardSvg(
        R"(<svg width="10" height="10"><linearGradient id="a" xlink:href="#b"/>)"
        R"(<linearGradient id="b"><stop /><stop /></linearGradient><rect/><path d=""/><g/>)",
        facts));
    EXPECT_EQ(facts.shapes, 2u);
    // Colours and words are no numbers, whatever their letters.
    EXPECT_FALSE(
        engine::guardSvg(R"(<svg width="9" height="9"><rect fill="#1e5000" id="e99"/>)", facts));
    // The reader's tag name runs to the first space: "<stop/>" is no stop for it, nor for us.
    EXPECT_TRUE(engine::guardSvg(
        R"(<svg width="10" height="10"><linearGradient id="b"><stop/><stop/></linearGradient>)",
        facts));
}

// Every shipped sprite passes the guard and the budgets at the largest size that fits the design
// screen (no scene draws one larger), so no budget turns away the game's own art.
TEST(SvgGuard, EveryShippedSpriteIsWithinTheBudgets) {
    const auto art = engine::AssetPaths::installed().root / "art";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        const auto ext = entry.path().extension();
        if (ext != ".svg" && ext != ".png") {
            continue;
        }
        ++files;
        std::string bytes;
        std::string error;
        ASSERT_TRUE(engine::readSpriteFile(entry.path(), bytes, error)) << entry.path() << error;
        const bool svg = ext == ".svg";
        int w = 720;
        int h = 1280;
        engine::SvgFacts facts;
        if (svg && !engine::guardSvg(bytes, facts)) {
            const double scale = std::min(720 / facts.width, 1280 / facts.height);
            w = static_cast<int>(facts.width * scale);
            h = static_cast<int>(facts.height * scale);
        }
        const auto format = svg ? engine::SpriteFormat::Svg : engine::SpriteFormat::Png;
        SDL_Surface* s = engine::rasteriseSprite(bytes, format, w, h, error);
        EXPECT_NE(s, nullptr) << entry.path() << ": " << error;
        SDL_FreeSurface(s);
    }
    EXPECT_GT(files, 100);
}

} // namespace
