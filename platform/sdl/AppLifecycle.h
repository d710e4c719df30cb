// The app's life-cycle as SDL reports it: going to the background and coming back (phones),
// the window losing and regaining focus, being minimised and restored. While the app is in the
// background or minimised no frames run; while it is in the background, minimised or without
// focus the audio output is paused. Pause and resume are each called once per change.
#pragma once

#include <SDL.h>
#include <functional>

namespace engine {

// Pauses (true) or resumes (false) the sound output, e.g. the SDL audio device's pause and
// resume; empty when there is no sound.
using AudioPause = std::function<void(bool paused)>;

class AppLifecycle {
  public:
    // Pauses and resumes the sound through this (empty: no sound to pause).
    explicit AppLifecycle(AudioPause audio) : audio_(std::move(audio)) {}

    // Takes note of one event; true when it was a life-cycle event.
    bool handle(const SDL_Event& event);

    // False while frames should not run (in the background or minimised).
    bool runsFrames() const { return !background_ && !minimised_; }

    // True while the audio output is paused.
    bool audioPaused() const { return audioPaused_; }

  private:
    void apply();

    AudioPause audio_;
    bool background_ = false;
    bool minimised_ = false;
    bool unfocused_ = false;
    bool audioPaused_ = false;
};

} // namespace engine
