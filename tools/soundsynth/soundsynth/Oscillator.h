// A sine oscillator that accumulates phase, so its pitch can glide without jumps.
#pragma once

#include "soundsynth/Clip.h"

#include <cmath>
#include <numbers>

namespace soundsynth {

class SineOscillator {
  public:
    // Starts at phase 0 (a zero crossing), so a note begins without a step.
    SineOscillator() = default;

    // Current sample, then advances by one sample at `frequencyHz`.
    double next(double frequencyHz) {
        const double value = std::sin(phase_);
        phase_ += 2.0 * std::numbers::pi * frequencyHz / kSampleRate;
        if (phase_ >= 2.0 * std::numbers::pi) {
            phase_ -= 2.0 * std::numbers::pi;
        }
        return value;
    }

  private:
    double phase_ = 0.0;
};

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz), equal temperament.
inline double noteFrequency(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

// Partials at or above this frequency would fold back as inharmonic noise, so voices skip them.
inline constexpr double kHighestPartialHz = 0.45 * kSampleRate;

} // namespace soundsynth
