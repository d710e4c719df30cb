// The work figures the guard gives for a drawing: each shape's box through its transforms and
// the view, cut to what is drawn, and the budget that judges them by the drawing alone.
#include "platform/raster/SvgWork.h"

#include "platform/core/Assets.h"
#include "platform/raster/SpriteBudget.h"
#include "platform/raster/SpriteRaster.h"
#include "platform/raster/SvgGuard.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct AreaCase {
    const char* svg;
    double covered; // square drawing pixels; every box reaches 2 past a 1-wide stroke's outline
};

TEST(SvgWork, BoxesFollowTransformsAndTheViewAndAreCutToIt) {
    const AreaCase cases[] = {
        {R"~(<svg width="100" height="100"><rect x="10" y="10" width="20" height="30"/>)~",
         24 * 34},
        {R"~(<svg width="100" height="100"><rect transform="translate(500 0)" width="9" height="9"/>)~",
         0},
        {R"~(<svg width="100" height="100"><g transform="scale(2)"><rect width="10" height="10"/>)~",
         24 * 24},
        // A group's transform ends with it.
        {R"~(<svg width="100" height="100"><g transform="scale(2)"></g><rect width="10" height="10"/>)~",
         12 * 12},
        {R"~(<svg width="100" height="100"><g transform="scale(2)"><g transform="translate(5 0)">)~"
         R"~(<rect width="10" height="10"/></g></g>)~",
         (34 - 6) * 24},
        // The view box maps 100 user units onto 200 pixels.
        {R"~(<svg width="200" height="200" viewBox="0 0 100 100"><rect width="10" height="10"/>)~",
         24 * 24},
        {R"~(<svg width="100" height="100"><rect style="fill:red;transform:scale(3)" width="10" )~"
         R"~(height="10"/>)~",
         36 * 36},
        {R"~(<svg width="100" height="100"><rect transform="rotate(90)" width="10" height="20"/>)~",
         2 * 12},
        {R"~(<svg width="100" height="100"><path d="m10 10 l20 0 l0 20 z"/>)~", 24 * 24},
        {R"~(<svg width="100" height="100"><path d="M10 10H30V30"/>)~", 24 * 24},
        {R"~(<svg width="100" height="100"><path d="M10 10C40 10 40 40 10 40"/>)~", 34 * 34},
        // An arc stays within its longer diameter of its start, all round.
        {R"~(<svg width="100" height="100"><path d="M50 50 A10 10 0 0 1 60 50"/>)~", 44 * 44},
        {R"~(<svg width="100" height="100"><circle cx="50" cy="50" r="10"/>)~", 24 * 24},
        {R"~(<svg width="100" height="100"><polygon points="10,10 30,10 30,30"/>)~", 24 * 24},
        {R"~(<svg width="100" height="100"><line x1="1in" y1="0" x2="1in" y2="10"/>)~", 4 * 12},
        {R"~(<svg width="100" height="100"><rect stroke-width="4" width="10" height="10"/>)~",
         18 * 18},
        // What the tally cannot follow covers the whole view.
        {R"~(<svg width="100" height="100"><path d="M0 0 X5"/>)~", 100 * 100},
        {R"~(<svg width="100" height="100"><rect width="50%" height="10"/>)~", 100 * 100},
        {R"~(<svg width="100" height="100"><rect transform="wobble(3)" width="1" height="1"/>)~",
         100 * 100},
    };
    for (const auto& c : cases) {
        engine::SvgFacts facts;
        const auto refused = engine::guardSvg(c.svg, facts);
        ASSERT_FALSE(refused) << c.svg << ": " << *refused;
        EXPECT_NEAR(facts.work.coveredArea, c.covered, 1e-6) << c.svg;
        EXPECT_EQ(facts.work.shapes, 1u) << c.svg;
    }
}

TEST(SvgWork, OutlinesAreMeasuredInDrawingPixels) {
    engine::SvgFacts facts;
    ASSERT_FALSE(engine::guardSvg(R"~(<svg width="200" height="200" viewBox="0 0 100 100">)~"
                                  R"~(<rect x="10" y="10" width="20" height="30"/>)~"
                                  R"~(<path d="M0 0L0 10"/>)~",
                                  facts));
    EXPECT_EQ(facts.work.shapes, 2u);
    EXPECT_NEAR(facts.work.outlineLength, 2 * (100 + 10), 1e-9);
    EXPECT_NEAR(facts.work.outlineRise, 2 * (60 + 10), 1e-9);
    EXPECT_EQ(facts.work.segments, 4u + 2u);
}

// The budget reads the drawing, not a clock: the same verdict at the same size on any device,
// a drawing refused large and drawn small.
TEST(SvgWork, TheBudgetRefusesByTheDrawingAndItsRasterSize) {
    std::string costly;
    std::string error;
    ASSERT_TRUE(engine::readSpriteFile(std::filesystem::path(WARDROBE_TEST_SOURCES) /
                                           "platform/sdl/assets/art/test/costly.svg",
                                       costly, error))
        << error;
    const auto refused = engine::svgRefusal(costly, 1280, 1280);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("past the most for a sprite (500 M)"), std::string::npos) << *refused;
    EXPECT_FALSE(engine::svgRefusal(costly, 200, 200));
    engine::SvgFacts facts;
    ASSERT_FALSE(engine::guardSvg(costly, facts));
    // 1300 rectangles over the whole 100 x 100 drawing: each covers every pixel.
    EXPECT_EQ(facts.work.shapes, 1300u);
    EXPECT_NEAR(facts.work.coveredArea, 1300.0 * 100 * 100, 1e-3);
    const double work = engine::svgWork(facts.work, facts.width, 1280, 1280);
    EXPECT_GT(work, 1300.0 * 1280 * 1280);
}

// Every shipped drawing is within the work budget at the largest raster the size budget lets
// it have (4096 a side, 16 Mi pixels), so no device and no window size refuses the game's art.
TEST(SvgWork, EveryShippedDrawingIsWithinTheBudgetAtTheLargestRaster) {
    const auto art = engine::AssetPaths::installed().root / "art";
    int files = 0;
    double busiest = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        ++files;
        std::string bytes;
        std::string error;
        ASSERT_TRUE(engine::readSpriteFile(entry.path(), bytes, error)) << entry.path() << error;
        engine::SvgFacts facts;
        ASSERT_FALSE(engine::guardSvg(bytes, facts)) << entry.path();
        const double scale = std::min(
            {engine::kLargestSpriteSide / facts.width, engine::kLargestSpriteSide / facts.height,
             std::sqrt(engine::kLargestSpritePixels / (facts.width * facts.height))});
        const int w = static_cast<int>(facts.width * scale);
        const int h = static_cast<int>(facts.height * scale);
        const auto refused = engine::svgRefusal(bytes, w, h);
        EXPECT_FALSE(refused) << entry.path() << ": " << *refused;
        busiest = std::max(busiest, engine::svgWork(facts.work, facts.width, w, h));
    }
    EXPECT_GT(files, 100);
    RecordProperty("busiest", std::to_string(static_cast<long long>(busiest)));
}

} // namespace
