/*
 * Mixes the listed voices into one stereo block. Each new list rebuilds the voices, and a voice
 * whose source and generation both match an old one keeps its place and its end marks. Rendering
 * moves the voices through their clips and marks a non-looping one finished at its end, which
 * takeFinished later hands out. Nothing here locks, so these calls must not overlap a render.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Tested for finiteness first because std::clamp lets NaN through. The lower bound keeps the step
// above zero, so a position only moves forward.
float usablePitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(pitch, 0.1f, 3.0f) : 1.0f;
}

float usableVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

} // namespace

void AudioMixer::setVoices(const std::vector<VoiceSettings>& voices) {
    std::vector<Voice> next;
    next.reserve(voices.size());
    for (const VoiceSettings& settings : voices) {
        auto known = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
            return v.settings.source == settings.source;
        });
        Voice voice;
        // The copy carries position, finished and reported along, so a voice that ended and is
        // still listed neither restarts nor is reported twice.
        if (known != voices_.end() && known->settings.generation == settings.generation) {
            voice = *known;
            // The clip a voice started with stays until the next play.
            auto clip = voice.settings.clip;
            voice.settings = settings;
            voice.settings.clip = clip;
        } else {
            voice.settings = settings;
        }
        next.push_back(std::move(voice));
    }
    voices_ = std::move(next);
}

std::vector<FinishedVoice> AudioMixer::takeFinished() {
    std::vector<FinishedVoice> out;
    for (Voice& v : voices_) {
        // Collect these before setVoices: a finished voice that is dropped or restarted there
        // loses its unreported end.
        if (v.finished && !v.reported) {
            v.reported = true;
            out.push_back({v.settings.source, v.settings.generation});
        }
    }
    return out;
}

std::optional<double> AudioMixer::position(std::uint64_t source) const {
    for (const Voice& v : voices_) {
        if (v.settings.source == source) {
            return v.position;
        }
    }
    return std::nullopt;
}

void AudioMixer::render(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    for (Voice& v : voices_) {
        mixVoice(v, out, frames);
    }
    // Clamped only after all voices are summed, so opposite signals can cancel first: 0.8 + 0.7 -
    // 0.6 gives 0.9.
    for (std::size_t i = 0; i < frames * 2; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

void AudioMixer::mixVoice(Voice& voice, float* out, std::size_t frames) {
    const VoiceSettings& s = voice.settings;
    if (voice.finished || s.paused || !s.clip) {
        return;
    }
    const AudioClip& clip = *s.clip;
    const std::size_t length = clip.frames();
    const bool loop = s.loop;
    // Must come before the code below, where length - 1 would wrap around and fmod by zero would
    // give NaN.
    if (length == 0) {
        voice.finished = !loop; // a silent clip is over at once
        return;
    }
    const double end = static_cast<double>(length);
    const double step = usablePitch(s.pitch);
    const float gain = s.mute ? 0.0f : usableVolume(s.volume);

    if (gain == 0) {
        // Nothing to hear: move on by the whole block at once.
        const double to = voice.position + step * static_cast<double>(frames);
        // With 1000 clip frames, position 900, step 2 and 100 output frames, to is 1100: a loop
        // goes on at 100, any other voice ends at 1000.
        if (to < end) {
            voice.position = to;
        } else if (loop) {
            voice.position = std::fmod(to, end);
        } else {
            voice.position = end;
            voice.finished = true;
        }
        return;
    }

    const float* samples = clip.samples.data();
    const bool stereo = clip.channels == 2;
    double position = voice.position;
    for (std::size_t f = 0; f < frames; ++f) {
        if (position >= end) {
            if (!loop) {
                break;
            }
            // The remainder keeps the fraction, and also copes with a step longer than a very
            // short clip.
            position = std::fmod(position, end);
        }
        const std::size_t i = static_cast<std::size_t>(position);
        // Position 2.25 blends samples 2 and 3 with fraction 0.25: values 0.4 and 0.8 give 0.5.
        const float fraction = static_cast<float>(position - static_cast<double>(i));
        // The sample after the last is the first again when looping, else the last held.
        const std::size_t j = i + 1 < length ? i + 1 : (loop ? 0 : length - 1);
        if (stereo) {
            const float left = samples[2 * i] + (samples[2 * j] - samples[2 * i]) * fraction;
            const float right =
                samples[2 * i + 1] + (samples[2 * j + 1] - samples[2 * i + 1]) * fraction;
            out[2 * f] += gain * left;
            out[2 * f + 1] += gain * right;
        } else {
            const float mono = samples[i] + (samples[j] - samples[i]) * fraction;
            out[2 * f] += gain * mono;
            out[2 * f + 1] += gain * mono;
        }
        position += step;
    }
    // Catches an end reached by the last step, so a clip that ends exactly with the block finishes
    // now, not in the next one.
    if (position >= end && !loop) {
        position = end;
        voice.finished = true;
    } else if (position >= end) {
        position = std::fmod(position, end);
    }
    voice.position = position;
}

} // namespace engine
