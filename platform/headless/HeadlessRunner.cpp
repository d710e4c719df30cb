/*
 * Steps the engine by one fixed frame time and turns design-space touches into window-space
 * pointer calls.
 */
#include "platform/headless/HeadlessRunner.h"

#include "platform/core/Engine.h"

namespace engine {

HeadlessRunner::HeadlessRunner(Engine& engine, float frameSeconds)
    : engine_(engine), frameSeconds_(frameSeconds) {}

void HeadlessRunner::frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine_.runFrame(frameSeconds_);
    }
}

Vec2 HeadlessRunner::toWindow(Vec2 design) const {
    return designToWindow(design, engine_.viewport());
}

void HeadlessRunner::press(Vec2 design) {
    engine_.pointer().press(toWindow(design));
}

void HeadlessRunner::release(Vec2 design) {
    engine_.pointer().release(toWindow(design));
}

void HeadlessRunner::tap(Vec2 design) {
    hold(design, 1);
}

// The engine sees the finger down for n frames, then up for one: hold(p, 3) runs four frames in
// all.
void HeadlessRunner::hold(Vec2 design, int n) {
    press(design);
    frames(n);
    release(design);
    frames(1);
}

} // namespace engine
