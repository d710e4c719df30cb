// The engine log keeps its recent lines and counts the ones it dropped, so that a long run
// cannot fill the memory, and a reader that goes by line number misses none it has not seen.
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace {

class LogTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::log::clear();
        engine::log::setEcho(false);
    }
    void TearDown() override { engine::log::clear(); }
};

TEST_F(LogTest, KeepsTheRecentLinesAndCountsTheDroppedOnes) {
    const std::size_t total = engine::log::kKeptLines * 3 + 7;
    for (std::size_t i = 0; i < total; ++i) {
        engine::log::info("line " + std::to_string(i));
    }
    const auto& lines = engine::log::lines();
    EXPECT_LE(lines.size(), engine::log::kKeptLines);
    EXPECT_GE(lines.size(), engine::log::kKeptLines / 2);
    EXPECT_EQ(engine::log::written(), total);
    EXPECT_EQ(engine::log::dropped() + lines.size(), total);
    // Line number dropped() + i is lines()[i]: the newest is the last written.
    EXPECT_EQ(lines.front().text, "line " + std::to_string(engine::log::dropped()));
    EXPECT_EQ(lines.back().text, "line " + std::to_string(total - 1));
    EXPECT_TRUE(engine::log::contains("line " + std::to_string(total - 1)));
    EXPECT_FALSE(engine::log::contains("line 0")) << "expected the oldest line dropped";
}

TEST_F(LogTest, ClearForgetsTheLinesAndTheDroppedCount) {
    for (std::size_t i = 0; i < engine::log::kKeptLines + 1; ++i) {
        engine::log::error("again");
    }
    ASSERT_GT(engine::log::dropped(), 0u);
    engine::log::clear();
    EXPECT_EQ(engine::log::written(), 0u);
    EXPECT_EQ(engine::log::dropped(), 0u);
    EXPECT_TRUE(engine::log::lines().empty());
}

} // namespace
