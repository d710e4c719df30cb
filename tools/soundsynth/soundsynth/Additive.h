// Additive synthesis: a tone built from sine partials under one envelope.
#pragma once

#include "soundsynth/Envelope.h"

#include <vector>

namespace soundsynth {

// One sine partial. `ratio` multiplies the fundamental (whole numbers for a string-like tone,
// inharmonic ones for a bell); `fade` is an extra decay rate in 1/seconds, so upper partials
// can die away faster than the fundamental, as they do on real instruments.
struct Partial {
    double ratio;
    double amplitude;
    double fade = 0.0;
};

// Renders the partials at `frequencyHz` under `envelope` held `gate` seconds, through the end
// of the release. Partials too high for the sample rate are left out.
std::vector<double> renderPartials(double frequencyHz, const std::vector<Partial>& partials,
                                   const Adsr& envelope, double gate);

} // namespace soundsynth
