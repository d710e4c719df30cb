#include "soundsynth/Envelope.h"
#include "soundsynth/Filter.h"
#include "soundsynth/Noise.h"
#include "soundsynth/Oscillator.h"
#include "soundsynth/Sounds.h"

#include <cmath>

namespace soundsynth {

// A sine that drops quickly from 1.1 kHz to 480 Hz reads as a round "pop"; a faint band of
// noise in the first milliseconds gives it a tactile edge without sounding like a tick.
Clip renderClick() {
    const Adsr body{.attack = 0.0015, .decay = 0.013, .sustain = 0.0, .release = 0.03};
    const double bodyGate = 0.045;
    const Adsr tick{.attack = 0.0005, .decay = 0.0025, .sustain = 0.0, .release = 0.004};
    const double tickGate = 0.004;

    Clip clip;
    clip.samples.resize(samplesFor(0.075));
    SineOscillator tone;
    WhiteNoise noise(0xC11C);
    StateVariableFilter edge;
    edge.tune(3200.0, 1.2);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double frequency = 480.0 + 620.0 * std::exp(-t / 0.006);
        const double pop = body.at(t, bodyGate) * tone.next(frequency);
        const double grit = 0.25 * tick.at(t, tickGate) * edge.process(noise.next()).band;
        clip.samples[i] = pop + grit;
    }
    fadeOutTail(clip.samples, 0.01);
    normaliseTo(clip.samples, -6.0);
    return clip;
}

} // namespace soundsynth
