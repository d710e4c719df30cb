/*
 * Renders three drum hits that ignore the note's pitch and duration: each has a fixed length set
 * by its own envelope, and velocity scales it. The kick is a falling sine, while the clap and
 * hi-hat are filtered noise. Their noise source is a member and runs on between hits, so repeated
 * hits differ and the order of calls affects the samples; the filters start anew each time.
 */
#include "soundsynth/Drums.h"

#include "soundsynth/Clip.h"
#include "soundsynth/Envelope.h"
#include "soundsynth/Filter.h"
#include "soundsynth/Oscillator.h"

#include <cmath>

namespace soundsynth {

std::vector<double> Kick::render(double /*frequencyHz*/, double /*seconds*/, double velocity) {
    const Adsr envelope{.attack = 0.0015, .decay = 0.12, .sustain = 0.0, .release = 0.08};
    const double gate = 0.22;
    std::vector<double> out(samplesFor(envelope.length(gate)));
    SineOscillator body;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Falls from 140 Hz at the start to about 82 Hz after 0.03 s, and settles towards 48 Hz.
        const double frequency = 48.0 + 92.0 * std::exp(-t / 0.03);
        out[i] = velocity * envelope.at(t, gate) * body.next(frequency);
    }
    return out;
}

std::vector<double> Clap::render(double /*frequencyHz*/, double /*seconds*/, double velocity) {
    const double burstStarts[] = {0.0, 0.011, 0.022};
    const Adsr burst{.attack = 0.0008, .decay = 0.004, .sustain = 0.0, .release = 0.006};
    const Adsr tail{.attack = 0.002, .decay = 0.06, .sustain = 0.0, .release = 0.08};
    const double tailStart = 0.03;
    const double tailGate = 0.1;
    // The tail starts last and rings longest, so its end sets the length.
    std::vector<double> out(samplesFor(tailStart + tail.length(tailGate)));
    StateVariableFilter body;
    body.tune(1300.0, 1.1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Before 0.03 s this passes a negative time, so it depends on the envelope being silent
        // before zero, as do the later bursts below.
        double level = 0.7 * tail.at(t - tailStart, tailGate);
        for (double start : burstStarts) {
            level += burst.at(t - start, 0.008);
        }
        // Filter once per sample, outside the burst loop: the bursts shape one shared noise, and a
        // further call would advance the filter's state.
        const FilterOutputs filtered = body.process(noise_.next());
        // Mostly the band around 1.3 kHz, with a little of the highs for snap.
        out[i] = velocity * level * (filtered.band + 0.25 * filtered.high);
    }
    return out;
}

std::vector<double> HiHat::render(double /*frequencyHz*/, double /*seconds*/, double velocity) {
    const Adsr envelope{.attack = 0.0008, .decay = 0.02, .sustain = 0.0, .release = 0.03};
    const double gate = 0.03;
    std::vector<double> out(samplesFor(envelope.length(gate)));
    StateVariableFilter sizzle;
    sizzle.tune(7000.0, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The high output keeps the hiss above roughly 7 kHz and drops the body of the noise.
        out[i] = velocity * envelope.at(t, gate) * sizzle.process(noise_.next()).high;
    }
    return out;
}

} // namespace soundsynth
