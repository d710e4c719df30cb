// Our own mixer: float, 48 kHz, stereo. One voice per playing audio source, known by the
// source's id: clip, volume, pitch (resampled with linear interpolation, 0.1 to 3), loop and
// mute. Settings are taken as whole blocks: what setVoices gives is heard from the next
// render. The main thread calls setVoices and takeFinished; render may run on the audio
// device's thread, so the caller keeps the two apart (the device lock).
#pragma once

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// What one voice should do, as its source says now.
struct VoiceSettings {
    std::uint64_t source = 0;     // AudioSource::id()
    std::uint64_t generation = 0; // AudioSource::playGeneration(); a new one starts over
    std::shared_ptr<const AudioClip> clip;
    float volume = 1; // 0..1
    float pitch = 1;  // 0.1..3; 2 plays twice as fast and an octave up
    bool loop = false;
    bool mute = false;   // silent, but the voice moves on
    bool paused = false; // the voice waits where it is (its object is inactive)
};

// A non-looping voice that reached the end of its clip.
struct FinishedVoice {
    std::uint64_t source = 0;
    std::uint64_t generation = 0;
};

class AudioMixer {
  public:
    // Makes the voices those listed: a new source or a new generation starts at the clip's
    // beginning (with the clip given now), a known one carries on with the new settings, and
    // voices not listed are dropped.
    void setVoices(const std::vector<VoiceSettings>& voices);

    // Mixes `frames` stereo frames into out (left, right interleaved, 2 x frames floats),
    // moving every voice on; the sum is clamped to -1..1. Allocates nothing.
    void render(float* out, std::size_t frames);

    // The voices that finished since the last call, each reported once.
    std::vector<FinishedVoice> takeFinished();

    // The number of voices held.
    std::size_t voiceCount() const { return voices_.size(); }

    // How far a source's voice is into its clip, in clip frames; none without a voice. Read it
    // offline, or while the device is paused or locked.
    std::optional<double> position(std::uint64_t source) const;

  private:
    struct Voice {
        VoiceSettings settings;
        double position = 0; // in clip frames
        bool finished = false;
        bool reported = false;
    };
    static void mixVoice(Voice& voice, float* out, std::size_t frames);

    std::vector<Voice> voices_;
};

} // namespace engine
