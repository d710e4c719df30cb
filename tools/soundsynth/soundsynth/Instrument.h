// What the sequencer asks of a voice: one rendered note, from its start to its last sample.
#pragma once

#include <vector>

namespace soundsynth {

class Instrument {
  public:
    virtual ~Instrument() = default;

    // Renders one note held `seconds` long at `frequencyHz` (drums ignore it) with loudness
    // `velocity` in [0, 1]. The result includes the release tail and ends on zero. Not
    // const: noisy instruments draw from their own generator, so hits differ slightly.
    virtual std::vector<double> render(double frequencyHz, double seconds, double velocity) = 0;
};

} // namespace soundsynth
