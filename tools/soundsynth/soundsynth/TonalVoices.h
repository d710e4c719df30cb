// The pitched voices of the music loop: a plucked lead, a soft chord pad and a round bass.
#pragma once

#include "soundsynth/Instrument.h"

namespace soundsynth {

// Lead: a bright pluck whose upper harmonics fade first, like a kalimba or a music box.
class Pluck : public Instrument {
  public:
    std::vector<double> render(double frequencyHz, double seconds, double velocity) override;
};

// Chord pad: two slightly detuned soft tones with a slow swell, low-passed so it sits
// behind the melody.
class Pad : public Instrument {
  public:
    std::vector<double> render(double frequencyHz, double seconds, double velocity) override;
};

// Bass: a round tone with a little second harmonic so it still reads on phone speakers.
class Bass : public Instrument {
  public:
    std::vector<double> render(double frequencyHz, double seconds, double velocity) override;
};

} // namespace soundsynth
