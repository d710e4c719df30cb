// The pointer latches the presses and releases between two frames, and tells whether a
// release came before a new press.
#include "platform/core/Pointer.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

TEST(Pointer, TapBetweenTwoFramesIsDownThenUp) {
    engine::Pointer p;
    p.press({10, 20});
    p.release({30, 40});
    // Press and release both came before this call, so the frame reports both edges although the
    // pointer is already up again.
    p.beginFrame();
    EXPECT_TRUE(p.wentDown());
    EXPECT_TRUE(p.wentUp());
    EXPECT_FALSE(p.wentUpBeforeDown());
    EXPECT_FALSE(p.isDown());
    EXPECT_EQ(p.downPosition(), (Vec2{10, 20}));
    EXPECT_EQ(p.upPosition(), (Vec2{30, 40}));
    // A frame with no new events clears both edges; otherwise one tap would be handled twice.
    p.beginFrame();
    EXPECT_FALSE(p.wentDown());
    EXPECT_FALSE(p.wentUp());
}

TEST(Pointer, ReleaseOfAnEarlierPressThenANewPress) {
    engine::Pointer p;
    p.press({1, 1});
    // This frame uses up the first press, so the release that follows belongs to a press of an
    // earlier frame.
    p.beginFrame();
    p.release({2, 2});
    p.press({3, 3});
    p.beginFrame();
    EXPECT_TRUE(p.wentUpBeforeDown());
    EXPECT_TRUE(p.isDown());
    EXPECT_EQ(p.upPosition(), (Vec2{2, 2}));
    EXPECT_EQ(p.downPosition(), (Vec2{3, 3}));
    p.beginFrame();
    EXPECT_FALSE(p.wentUpBeforeDown());
}

TEST(Pointer, ReleasePressReleaseIsTakenAsOneTap) {
    engine::Pointer p;
    p.press({1, 1});
    p.beginFrame();
    p.release({2, 2});
    p.press({3, 3});
    p.release({4, 4});
    // Three events fall into one frame. The last press and the last release win, and the release
    // at (2, 2) is not reported.
    p.beginFrame();
    EXPECT_FALSE(p.wentUpBeforeDown());
    EXPECT_FALSE(p.isDown());
    EXPECT_EQ(p.downPosition(), (Vec2{3, 3}));
    EXPECT_EQ(p.upPosition(), (Vec2{4, 4}));
}

TEST(Pointer, MovesChangeThePositionButNotTheLatchedPoints) {
    engine::Pointer p;
    p.press({5, 5});
    p.move({6, 6});
    p.beginFrame();
    // A drag between press and frame must not shift the point where the press began.
    EXPECT_EQ(p.downPosition(), (Vec2{5, 5}));
    EXPECT_EQ(p.position(), (Vec2{6, 6}));
}

} // namespace
