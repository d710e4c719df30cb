// Life-cycle events pause and resume the audio output once per change, and stop frames while
// the app is in the background or minimised.
#include "platform/sdl/AppLifecycle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records what the life-cycle asks of the sound.
struct RecordingOutput {
    // The closure holds this object's address, so the recorder has to stay where it is and outlive
    // the life-cycle that calls it. The test declares it first, so it is destroyed last.
    engine::AudioPause control() {
        return [this](bool paused) { calls.push_back(paused ? "pause" : "resume"); };
    }
    std::vector<std::string> calls;
};

SDL_Event app(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// SDL gives window events one shared type; which change it was sits in window.event, so both
// fields must be set.
SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The calls are compared as a whole list, so a second "pause" for the same absence fails the case
// just as a missing one does.
struct LifecycleCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> calls;
    bool runsFrames;
};

class Lifecycle : public testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, PausesAndResumesTheAudio) {
    RecordingOutput audio;
    engine::AppLifecycle lifecycle(audio.control());
    for (const SDL_Event& e : GetParam().events) {
        lifecycle.handle(e);
    }
    EXPECT_EQ(audio.calls, GetParam().calls);
    EXPECT_EQ(lifecycle.runsFrames(), GetParam().runsFrames);
    // The expected state comes from the last recorded call: none gives false, pause then resume
    // gives false, a lone pause gives true.
    EXPECT_EQ(lifecycle.audioPaused(), !audio.calls.empty() && audio.calls.back() == "pause");
}

// In ForegroundWithoutFocusStaysSilent the lost focus pauses, the background adds no second call,
// and the foreground brings the frames back but no sound, because the focus has not returned. The
// last argument turns each case's name into part of the test's name, so names must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Events, Lifecycle,
    testing::Values(
        LifecycleCase{"ToTheBackground",
                      {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERBACKGROUND)},
                      {"pause"},
                      false},
        LifecycleCase{"BackToTheForeground",
                      {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERBACKGROUND),
                       app(SDL_APP_WILLENTERFOREGROUND), app(SDL_APP_DIDENTERFOREGROUND)},
                      {"pause", "resume"},
                      true},
        LifecycleCase{"FocusLostAndGained",
                      {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
                      {"pause", "resume"},
                      true},
        LifecycleCase{
            "FocusLostKeepsFramesRunning", {window(SDL_WINDOWEVENT_FOCUS_LOST)}, {"pause"}, true},
        LifecycleCase{"ForegroundWithoutFocusStaysSilent",
                      {window(SDL_WINDOWEVENT_FOCUS_LOST), app(SDL_APP_WILLENTERBACKGROUND),
                       app(SDL_APP_DIDENTERFOREGROUND)},
                      {"pause"},
                      true},
        LifecycleCase{"MinimisedAndRestored",
                      {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)},
                      {"pause", "resume"},
                      true},
        LifecycleCase{"StillMinimised", {window(SDL_WINDOWEVENT_MINIMIZED)}, {"pause"}, false},
        LifecycleCase{"OtherWindowEventsChangeNothing",
                      {window(SDL_WINDOWEVENT_SIZE_CHANGED), window(SDL_WINDOWEVENT_MOVED)},
                      {},
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty callback stands for a game without audio: there is nothing to call, yet the paused
// state and the stopped frames are still tracked.
TEST(Lifecycle, WorksWithoutSound) {
    engine::AppLifecycle lifecycle({});
    EXPECT_TRUE(lifecycle.handle(app(SDL_APP_WILLENTERBACKGROUND)));
    EXPECT_TRUE(lifecycle.audioPaused());
    EXPECT_FALSE(lifecycle.runsFrames());
}

} // namespace
