#include "platform/sdl/SdlAudioDevice.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/AlsaQuiet.h"

#include <SDL.h>

namespace engine {

namespace {

// About 21 ms a block at 48 kHz: short enough for a click to feel immediate.
constexpr Uint16 kBlockFrames = 1024;

// SDL's audio thread: mixes one block straight into the device's buffer.
void SDLCALL feed(void* mixer, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    static_cast<AudioMixer*>(mixer)->render(reinterpret_cast<float*>(stream), frames);
}

} // namespace

SdlAudioDevice::SdlAudioDevice(Engine& engine) : engine_(engine), system_(engine.assets()) {
    quietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info(std::string("no audio (") + SDL_GetError() + "); the game runs silent");
    } else {
        audioStarted_ = true;
        SDL_AudioSpec wanted{};
        wanted.freq = kMixRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = kBlockFrames;
        wanted.callback = feed;
        wanted.userdata = &system_.mixer();
        SDL_AudioSpec obtained{};
        // No changes allowed: SDL converts to what the hardware takes.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device_ == 0) {
            log::info(std::string("no audio device (") + SDL_GetError() +
                      "); the game runs silent");
        } else {
            system_.setOutput(this);
            SDL_PauseAudioDevice(device_, 0);
        }
    }
    engine_.addSystem(system_);
}

SdlAudioDevice::~SdlAudioDevice() {
    engine_.removeSystem(system_);
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_); // waits for the callback to return
        system_.setOutput(nullptr);
    }
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::pause() {
    paused_ = true;
    system_.setPaused(true);
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 1);
    }
}

void SdlAudioDevice::resume() {
    paused_ = false;
    system_.setPaused(false);
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);
    }
}

void SdlAudioDevice::lock() {
    SDL_LockAudioDevice(device_);
}

void SdlAudioDevice::unlock() {
    SDL_UnlockAudioDevice(device_);
}

} // namespace engine
