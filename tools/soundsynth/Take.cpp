#include "soundsynth/Envelope.h"
#include "soundsynth/Filter.h"
#include "soundsynth/Noise.h"
#include "soundsynth/Oscillator.h"
#include "soundsynth/Sounds.h"

#include <cmath>
#include <numbers>

namespace soundsynth {
namespace {

// One blade movement: a band-passed noise snap plus two damped resonances of the body.
struct ShutterClick {
    double start;   // seconds
    double snapHz;  // centre of the noise band
    double ringHz;  // the metal's ring
    double thumpHz; // the housing's knock
    double loudness;
};

double clickAt(const ShutterClick& click, double t, double noiseBand) {
    const double local = t - click.start;
    if (local <= 0.0) {
        return 0.0;
    }
    const Adsr snap{.attack = 0.0006, .decay = 0.0035, .sustain = 0.0, .release = 0.01};
    const Adsr ring{.attack = 0.0008, .decay = 0.012, .sustain = 0.0, .release = 0.05};
    const Adsr thump{.attack = 0.001, .decay = 0.02, .sustain = 0.0, .release = 0.06};
    const double pi2 = 2.0 * std::numbers::pi;
    return click.loudness * (snap.at(local, 0.006) * noiseBand +
                             0.35 * ring.at(local, 0.02) * std::sin(pi2 * click.ringHz * local) +
                             0.45 * thump.at(local, 0.03) * std::sin(pi2 * click.thumpHz * local));
}

} // namespace

// Open and close, 110 ms apart, then the spring and gears settling: a short burst of
// band-passed noise chopped into a fast rattle that dies away.
Clip renderTake() {
    const ShutterClick open{0.0, 3400.0, 1750.0, 210.0, 0.9};
    const ShutterClick close{0.11, 2600.0, 1500.0, 170.0, 1.0};
    const Adsr rattle{.attack = 0.01, .decay = 0.05, .sustain = 0.0, .release = 0.08};
    const double rattleStart = 0.125;
    const double rattleGate = 0.12;
    const double rattleRateHz = 62.0;

    Clip clip;
    clip.samples.resize(samplesFor(0.35));
    WhiteNoise noise(0x5A77E2);
    StateVariableFilter openBand;
    StateVariableFilter closeBand;
    StateVariableFilter gearBand;
    openBand.tune(open.snapHz, 1.4);
    closeBand.tune(close.snapHz, 1.4);
    gearBand.tune(1800.0, 2.5);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double n = noise.next();
        double value = clickAt(open, t, openBand.process(n).band) +
                       clickAt(close, t, closeBand.process(n).band);
        const double chop = 0.5 + 0.5 * std::cos(2.0 * std::numbers::pi * rattleRateHz * t);
        value += 0.3 * rattle.at(t - rattleStart, rattleGate) * chop * chop * chop *
                 gearBand.process(noise.next()).band;
        clip.samples[i] = value;
    }
    fadeOutTail(clip.samples, 0.03);
    normaliseTo(clip.samples, -4.0);
    return clip;
}

} // namespace soundsynth
