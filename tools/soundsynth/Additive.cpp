/*
 * Builds a note as a sum of sine partials, each dying away at its own rate, and then shapes the
 * sum with one envelope.
 */
#include "soundsynth/Additive.h"

#include "soundsynth/Clip.h"
#include "soundsynth/Oscillator.h"

#include <cmath>

namespace soundsynth {

std::vector<double> renderPartials(double frequencyHz, const std::vector<Partial>& partials,
                                   const Adsr& envelope, double gate) {
    std::vector<double> out(samplesFor(envelope.length(gate)), 0.0);
    for (const Partial& partial : partials) {
        const double frequency = frequencyHz * partial.ratio;
        // Partials at or above the limit are left out, so a high note has fewer of them.
        if (frequency >= kHighestPartialHz) {
            continue;
        }
        // The oscillator carries its phase from sample to sample, so each partial needs a new one.
        SineOscillator oscillator;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            out[i] += partial.amplitude * std::exp(-partial.fade * t) * oscillator.next(frequency);
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] *= envelope.at(static_cast<double>(i) / kSampleRate, gate);
    }
    return out;
}

} // namespace soundsynth
