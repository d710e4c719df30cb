#include "soundsynth/Envelope.h"

#include <cmath>
#include <numbers>

namespace soundsynth {

double Adsr::held(double t) const {
    // Without a decay the attack climbs straight to the sustain level; rising to 1 first
    // would leave a step down where the attack ends.
    const double top = decay <= 0.0 ? sustain : 1.0;
    if (t < attack) {
        return top * (0.5 - 0.5 * std::cos(std::numbers::pi * t / attack));
    }
    if (decay <= 0.0) {
        return sustain;
    }
    return sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
}

double Adsr::at(double t, double gate) const {
    if (t <= 0.0) {
        return 0.0;
    }
    if (t < gate) {
        return held(t);
    }
    const double sinceRelease = t - gate;
    if (sinceRelease >= release) {
        return 0.0;
    }
    // The release starts from wherever the held part had got to, so the curve is continuous
    // even when the gate closes during the attack.
    return held(gate) * 0.5 * (1.0 + std::cos(std::numbers::pi * sinceRelease / release));
}

} // namespace soundsynth
