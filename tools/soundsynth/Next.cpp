#include "soundsynth/Filter.h"
#include "soundsynth/Noise.h"
#include "soundsynth/Sounds.h"

#include <cmath>
#include <numbers>

namespace soundsynth {

// Noise through a resonant band-pass whose centre glides from 350 Hz to 5 kHz: the ear
// hears the rising band as air rushing past. The swell peaks a little before the middle and
// falls away softly, so it feels quick and light.
Clip renderNext() {
    const double length = 0.4;
    Clip clip;
    clip.samples.resize(samplesFor(length));
    WhiteNoise noise(0x0E47);
    // Two band-passes in series: a narrower band, so the rise is heard as a sweep rather than
    // as a hiss.
    StateVariableFilter band;
    StateVariableFilter narrower;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(clip.samples.size());
        const double centreHz = 350.0 * std::pow(5000.0 / 350.0, progress);
        band.tune(centreHz, 1.6);
        narrower.tune(centreHz, 1.6);
        const FilterOutputs filtered = narrower.process(band.process(noise.next()).band);
        // sin^2 of a warped time axis: zero slope at both ends, peak at progress 0.35.
        const double warped = std::pow(progress, 0.66);
        const double swell = std::pow(std::sin(std::numbers::pi * warped), 2.0);
        clip.samples[i] = swell * (filtered.band + 0.15 * filtered.low);
    }
    normaliseTo(clip.samples, -6.0);
    return clip;
}

} // namespace soundsynth
