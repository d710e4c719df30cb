// A batch of sprites drawn on workers: the sprites drawn in bands are the batch's two largest,
// whichever worker reads its file first; the order is that of the rasters the sprites will have.
#include "platform/raster/SpriteDrawing.h"

#include <SDL.h>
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

} // namespace
