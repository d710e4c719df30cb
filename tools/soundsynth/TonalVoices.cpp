/*
 * Renders three pitched voices: each hands its partials and envelope to renderPartials and scales
 * the result by velocity, while Pad also blends two detuned copies through a low-pass. No voice
 * keeps state between notes.
 */
#include "soundsynth/TonalVoices.h"

#include "soundsynth/Additive.h"
#include "soundsynth/Filter.h"

#include <cmath>

namespace soundsynth {

std::vector<double> Pluck::render(double frequencyHz, double seconds, double velocity) {
    static const std::vector<Partial> partials = {
        {1.0, 1.0, 0.0}, {2.0, 0.32, 3.0}, {3.0, 0.12, 6.0}, {4.0, 0.05, 9.0}};
    // A 0.5 s note has fallen to about 0.31 when its release begins: 0.12 + 0.88 * exp(-0.496 /
    // 0.32).
    const Adsr envelope{.attack = 0.004, .decay = 0.32, .sustain = 0.12, .release = 0.09};
    std::vector<double> out = renderPartials(frequencyHz, partials, envelope, seconds);
    for (double& s : out) {
        s *= velocity;
    }
    return out;
}

std::vector<double> Pad::render(double frequencyHz, double seconds, double velocity) {
    // Harmonics falling off faster than a sawtooth's: warm rather than buzzy.
    static const std::vector<Partial> partials = {
        {1.0, 1.0}, {2.0, 0.38}, {3.0, 0.2}, {4.0, 0.11}, {5.0, 0.06}};
    const Adsr envelope{.attack = 0.14, .decay = 0.6, .sustain = 0.7, .release = 0.45};
    // About 6 cents apart: the slow beating between the two gives the pad its movement.
    const double detune = std::pow(2.0, 3.0 / 1200.0);
    std::vector<double> out = renderPartials(frequencyHz * detune, partials, envelope, seconds);
    const std::vector<double> other =
        renderPartials(frequencyHz / detune, partials, envelope, seconds);
    // A new filter for each note starts from zero, so nothing carries over from the note before.
    OnePoleLowpass soften(1600.0);
    // Indexing other by the size of out relies on equal lengths, hence the same envelope and gate
    // in both calls.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = velocity * 0.5 * soften.process(out[i] + other[i]);
    }
    return out;
}

std::vector<double> Bass::render(double frequencyHz, double seconds, double velocity) {
    static const std::vector<Partial> partials = {
        {1.0, 1.0, 0.0}, {2.0, 0.3, 4.0}, {3.0, 0.1, 8.0}};
    const Adsr envelope{.attack = 0.005, .decay = 0.16, .sustain = 0.55, .release = 0.05};
    std::vector<double> out = renderPartials(frequencyHz, partials, envelope, seconds);
    for (double& s : out) {
        s *= velocity;
    }
    return out;
}

} // namespace soundsynth
