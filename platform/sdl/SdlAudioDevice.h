// The game's sound on a real device: opens SDL's default audio output (float, 48 kHz,
// stereo) and feeds it from an AudioSystem that this object adds to the engine. The device
// pulls blocks on SDL's audio thread; the engine's sources stay on the main thread, which
// changes the mixer's voices only while it holds the device lock.
//
// Make it after the engine and let it go before the engine does:
//   engine::Engine game(registry, assets, engine::standardSystems());
//   engine::SdlAudioDevice audio(game); // one info line and silence when there is no device
//   ... audio.pause() when the app goes to the background, audio.resume() when it is back.
// Without a device the audio system mixes offline, so sources still move on and end.
#pragma once

#include "platform/audio/AudioSystem.h"

#include <cstdint>

namespace engine {

class Engine;

class SdlAudioDevice : public AudioOutput {
  public:
    // Starts SDL's audio, opens the default output and adds the audio system to the engine.
    explicit SdlAudioDevice(Engine& engine);

    // Closes the device and takes the audio system out of the engine.
    ~SdlAudioDevice() override;

    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // True when a device was opened (false: the game runs silent).
    bool isOpen() const { return device_ != 0; }

    // Stops pulling audio (the app went to the background); voices wait where they are.
    void pause();

    // Pulls audio again.
    void resume();

    // True between pause and resume.
    bool isPaused() const { return paused_; }

    // The audio system that this device plays.
    AudioSystem& system() { return system_; }

    // AudioOutput: holds the device's callback off while the voices change.
    void lock() override;
    void unlock() override;

  private:
    Engine& engine_;
    AudioSystem system_;
    std::uint32_t device_ = 0; // SDL_AudioDeviceID; 0 for none
    bool audioStarted_ = false;
    bool paused_ = false;
};

} // namespace engine
