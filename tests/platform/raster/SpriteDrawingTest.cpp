// A batch of sprites drawn on workers: the sprites drawn in bands are the batch's two largest,
// whichever worker reads its file first; the order is that of the rasters the sprites will have.
// Drawn on the calling thread a step at a time, a large SVG's bands come back joined into the
// picture drawn whole.
#include "platform/raster/SpriteDrawing.h"

#include "platform/core/ContentFile.h"
#include "platform/raster/SpriteRaster.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

namespace {

using engine::DrawnPiece;
using engine::SpriteDrawing;
using engine::SpriteRequest;

TEST(SpriteDrawing, OnlyTheTwoLargestSpritesAreDrawnInBands) {
    const engine::AssetPaths assets = engine::AssetPaths::at(WARDROBE_STAGED_CONTENT);
    // The title's background and the curtain (large files, slow to read and plan) and a star
    // icon at a size past the band threshold (a small file, read at once): when banding went to
    // whichever sprite a worker planned first, the star often took it and a large one came whole.
    const std::vector<SpriteRequest> batch{
        {"fx/star", 700, 700}, {"bg/title", 720, 1600}, {"ui/curtain", 720, 1600}};
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        SpriteDrawing drawing(assets, batch, 8);
        std::set<std::size_t> planned;
        std::size_t rows = 0;
        while (std::optional<DrawnPiece> piece = drawing.next()) {
            EXPECT_TRUE(piece->error.empty()) << piece->error;
            if (piece->kind == DrawnPiece::Kind::Plan) {
                planned.insert(piece->sprite);
            }
            rows += piece->kind == DrawnPiece::Kind::Rows ? 1 : 0;
            SDL_FreeSurface(piece->surface);
        }
        EXPECT_EQ(planned, (std::set<std::size_t>{1, 2})) << "the background and the curtain";
        EXPECT_GT(rows, 2u);
    }
}

TEST(SpriteDrawing, SpritesAreDrawnInTheOrderOfTheirRasters) {
    const engine::AssetPaths assets = engine::AssetPaths::at(WARDROBE_STAGED_CONTENT);
    // The light is square: asked for at 620 x 300 (fewer pixels than the layer's 360 x 900), it
    // is drawn covering that, 620 x 620 (more). Without workers the pieces come in the order
    // the sprites are drawn.
    const std::vector<SpriteRequest> batch{
        {"character/body", 360, 900}, {"fx/light", 620, 300}, {"ui/home", 140, 140}};
    SpriteDrawing drawing(assets, batch, 0);
    std::vector<std::size_t> order;
    while (std::optional<DrawnPiece> piece = drawing.next()) {
        EXPECT_TRUE(piece->error.empty()) << piece->error;
        order.push_back(piece->sprite);
        SDL_FreeSurface(piece->surface);
    }
    EXPECT_EQ(order, (std::vector<std::size_t>{1, 0, 2}));
}

TEST(SpriteDrawing, JoinedBandsComeBackAsThePictureAStepAtATime) {
    const engine::AssetPaths assets = engine::AssetPaths::at(WARDROBE_STAGED_CONTENT);
    // An opaque background and a layer with clear margins, at the phone's pixels, and a small
    // icon drawn whole.
    const std::vector<SpriteRequest> batch{
        {"bg/menu", 1170, 2600}, {"character/body", 585, 1462}, {"ui/home", 140, 140}};
    SpriteDrawing drawing(assets, batch, 0, engine::kJoinedBands);
    std::vector<std::optional<DrawnPiece>> pieces(batch.size());
    int steps = 0;
    for (; steps < 10000 && !drawing.finished(); ++steps) {
        drawing.drawHere([] { return true; }); // one step
        while (std::optional<DrawnPiece> piece = drawing.nextIfDone()) {
            ASSERT_FALSE(pieces[piece->sprite].has_value()) << "one piece a sprite";
            pieces[piece->sprite] = std::move(piece);
        }
    }
    // Three reads, three sprites, and the two large ones' bands: many steps, none a whole
    // background.
    EXPECT_GT(steps, 3 + 3 + 2 * 10);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        SCOPED_TRACE(batch[i].name);
        ASSERT_TRUE(pieces[i].has_value());
        const DrawnPiece& piece = *pieces[i];
        EXPECT_EQ(piece.kind, DrawnPiece::Kind::Whole);
        ASSERT_NE(piece.surface, nullptr) << piece.error;
        std::string error;
        const engine::ContentBytes file = engine::readContentFile(
            std::string(WARDROBE_STAGED_CONTENT) + "/art/" + batch[i].name + ".svg", 1 << 22);
        SDL_Surface* whole = engine::rasteriseSprite(file.bytes, engine::SpriteFormat::Svg,
                                                     batch[i].w, batch[i].h, error);
        ASSERT_NE(whole, nullptr) << error;
        ASSERT_EQ(piece.surface->w, whole->w);
        ASSERT_EQ(piece.surface->h, whole->h);
        // What the bands tell of the picture is what the whole picture shows.
        bool opaque = true;
        int top = whole->h;
        int bottom = -1;
        long long differing = 0;
        for (int y = 0; y < whole->h; ++y) {
            const auto* a =
                static_cast<const Uint8*>(piece.surface->pixels) + y * piece.surface->pitch;
            const auto* b = static_cast<const Uint8*>(whole->pixels) + y * whole->pitch;
            for (int x = 0; x < whole->w; ++x) {
                const Uint8 alpha = b[x * 4 + 3];
                opaque = opaque && alpha == 255;
                if (alpha != 0) {
                    top = std::min(top, y);
                    bottom = y;
                }
                for (int c = 0; c < 4; ++c) {
                    if (std::abs(a[x * 4 + c] - b[x * 4 + c]) > 8) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        EXPECT_EQ(piece.opaque, opaque);
        if (!opaque && bottom >= 0) {
            EXPECT_EQ(piece.content.y, top);
            EXPECT_EQ(piece.content.y + piece.content.h - 1, bottom);
        }
        // Bands start their edges afresh (SvgBandsTest): a few edge pixels apart at most.
        EXPECT_LT(static_cast<double>(differing) / (static_cast<double>(whole->w) * whole->h),
                  0.005);
        SDL_FreeSurface(whole);
        SDL_FreeSurface(piece.surface);
    }
}

} // namespace
