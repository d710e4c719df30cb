// The worker pool runs every item of a job exactly once, with or without worker threads, and
// a job after another sees its own items only.
#include "platform/core/WorkerPool.h"

#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace {

class WorkerPoolTest : public testing::TestWithParam<std::size_t> {};

TEST_P(WorkerPoolTest, RunsEveryItemOnceAndReturnsWhenAllAreDone) {
    engine::WorkerPool pool(GetParam());
    for (std::size_t count : {0u, 1u, 3u, 257u}) {
        std::vector<std::atomic<int>> runs(count);
        pool.run(count, [&](std::size_t i) { runs[i].fetch_add(1); });
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(runs[i].load(), 1) << "item " << i << " of " << count;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Workers, WorkerPoolTest, testing::Values(0u, 1u, 4u),
                         [](const auto& info) { return std::to_string(info.param) + "_workers"; });

TEST(WorkerPool, CallsTheExitHookOnEveryWorker) {
    std::atomic<int> exited{0};
    {
        engine::WorkerPool pool(3, [&] { exited.fetch_add(1); });
        pool.run(10, [](std::size_t) {});
    }
    EXPECT_EQ(exited.load(), 3);
}

} // namespace
