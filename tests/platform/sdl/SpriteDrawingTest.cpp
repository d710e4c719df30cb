// A batch of sprites drawn on workers: the one sprite drawn in bands is the batch's largest,
// whichever worker reads its file first.
#include "platform/sdl/SpriteDrawing.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using engine::DrawnPiece;
using engine::SpriteDrawing;
using engine::SpriteRequest;

TEST(SpriteDrawing, OnlyTheLargestSpriteIsDrawnInBands) {
    const engine::AssetPaths assets = engine::AssetPaths::at(WARDROBE_STAGED_CONTENT);
    // The title's background (a large file, slow to read and plan) and a star icon at a size
    // past the band threshold (a small file, read at once): when banding went to whichever
    // sprite a worker planned first, the star often took it and the background came whole.
    const std::vector<SpriteRequest> batch{{"fx/star", 700, 700}, {"bg/title", 720, 1600}};
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        SpriteDrawing drawing(assets, batch, 8);
        std::vector<std::size_t> planned;
        std::size_t rows = 0;
        while (std::optional<DrawnPiece> piece = drawing.next()) {
            EXPECT_TRUE(piece->error.empty()) << piece->error;
            if (piece->kind == DrawnPiece::Kind::Plan) {
                planned.push_back(piece->sprite);
            }
            rows += piece->kind == DrawnPiece::Kind::Rows ? 1 : 0;
            SDL_FreeSurface(piece->surface);
        }
        ASSERT_EQ(planned.size(), 1u);
        EXPECT_EQ(planned[0], 1u) << "the background is the largest sprite of the batch";
        EXPECT_GT(rows, 1u);
    }
}

} // namespace
