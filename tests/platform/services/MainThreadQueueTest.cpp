// Work handed back to the main thread: tasks run in the advance step of the frame they are due
// in, in posting order, only in the engine the queue runs in, and never inside post().
#include "platform/services/MainThreadQueue.h"

#include "platform/core/Engine.h"
#include "platform/systems/StandardSystems.h"
#include "tests/support/platform/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::services::MainThreadQueue;

// Runs the queue as a system of a real engine, with runFrame() as the only clock. Both calls in
// SetUp matter: addSystem gives the queue its step in each frame, and runIn names the engine whose
// frames count.
class MainThreadQueueTest : public testing::Test {
  protected:
    void SetUp() override {
        engine.addSystem(queue);
        queue.runIn(&engine);
    }
    engine::Engine engine{testing_support::emptyRegistry(), testing_support::fixtureAssets(),
                          engine::standardSystems()};
    MainThreadQueue queue;
};

class QueueLatency : public MainThreadQueueTest, public testing::WithParamInterface<int> {};

// Posted between frames, a task with latency n runs in the (n + 1)-th frame from then.
TEST_P(QueueLatency, RunsInTheFrameItIsDueIn) {
    const int latency = GetParam();
    std::vector<std::uint64_t> ranInFrame;
    queue.post(latency, [&] { ranInFrame.push_back(engine.frameCount()); });
    EXPECT_TRUE(ranInFrame.empty()) << "a task never runs inside post()";
    // Goes two frames past the due one, so a task that ran twice would be noticed. With latency 2
    // there are five frames and the task runs in the third.
    for (int i = 0; i < latency + 3; ++i) {
        engine.runFrame();
    }
    ASSERT_EQ(ranInFrame.size(), 1u);
    EXPECT_EQ(ranInFrame.front(), static_cast<std::uint64_t>(latency + 1));
    EXPECT_EQ(queue.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Latencies, QueueLatency, testing::Values(0, 1, 2, 30),
                         [](const auto& info) { return std::to_string(info.param) + "_frames"; });

TEST_F(MainThreadQueueTest, TasksDueTogetherRunInPostingOrder) {
    std::vector<int> order;
    queue.post(2, [&] { order.push_back(1); });
    queue.post(0, [&] { order.push_back(2); });
    queue.post(2, [&] { order.push_back(3); });
    // Frame 1 runs only the task with latency 0. The other two are both due in frame 3, where
    // posting order decides: 1 before 3.
    engine.runFrame();
    EXPECT_EQ(order, (std::vector<int>{2}));
    engine.runFrame();
    engine.runFrame();
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(MainThreadQueueTest, TaskPostedByATaskWaitsForALaterFrame) {
    int inner = 0;
    // The inner task also has latency 0 but is posted during frame 1, so it waits for frame 2. A
    // task that posts itself again therefore cannot keep one frame going for ever.
    queue.post(0, [&] { queue.post(0, [&] { ++inner; }); });
    engine.runFrame();
    EXPECT_EQ(inner, 0);
    engine.runFrame();
    EXPECT_EQ(inner, 1);
}

TEST_F(MainThreadQueueTest, ClearDropsWaitingTasksEvenFromInsideATask) {
    int ran = 0;
    queue.post(0, [&] {
        ++ran;
        queue.clear();
    });
    // Due in the same frame as the task that clears the queue, yet dropped, because tasks already
    // due are cleared along with later ones.
    queue.post(0, [&] { ++ran; });
    queue.post(5, [&] { ++ran; });
    for (int i = 0; i < 10; ++i) {
        engine.runFrame();
    }
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(MainThreadQueueTest, FramesOfAnotherEngineRunNothing) {
    engine::Engine other{testing_support::emptyRegistry(), testing_support::fixtureAssets(),
                         engine::standardSystems()};
    // The queue now gets steps from both engines, but runIn still names the fixture's, so a frame
    // of this one must leave the task waiting.
    other.addSystem(queue);
    int ran = 0;
    queue.post(0, [&] { ++ran; });
    other.runFrame();
    EXPECT_EQ(ran, 0);
    engine.runFrame();
    EXPECT_EQ(ran, 1);
    // The queue belongs to the fixture and outlives this local engine, so it is detached before
    // the engine goes.
    other.removeSystem(queue);
}

} // namespace
