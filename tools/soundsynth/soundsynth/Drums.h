// The percussion of the music loop, all synthesised: a pitched-down sine kick and two
// noise instruments. Each noise instrument owns a fixed-seed generator, so successive hits
// differ a little (no machine-gun effect) yet every run is identical.
#pragma once

#include "soundsynth/Instrument.h"
#include "soundsynth/Noise.h"

#include <cstdint>

namespace soundsynth {

// Kick: a sine that drops from about 140 Hz to 48 Hz in a few tens of milliseconds.
class Kick : public Instrument {
  public:
    std::vector<double> render(double frequencyHz, double seconds, double velocity) override;
};

// Clap: three quick band-passed noise bursts and a short room tail.
class Clap : public Instrument {
  public:
    explicit Clap(std::uint32_t seed) : noise_(seed) {}
    std::vector<double> render(double frequencyHz, double seconds, double velocity) override;

  private:
    WhiteNoise noise_;
};

// Closed hi-hat: high-passed noise with a very short decay.
class HiHat : public Instrument {
  public:
    explicit HiHat(std::uint32_t seed) : noise_(seed) {}
    std::vector<double> render(double frequencyHz, double seconds, double velocity) override;

  private:
    WhiteNoise noise_;
};

} // namespace soundsynth
