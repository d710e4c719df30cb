// The soak's dice: a small generator of our own (splitmix64), so that a seed gives the same
// taps on every machine and standard library (std:: distributions differ between libraries).
#pragma once

#include <cstdint>

namespace app {

class SoakRandom {
  public:
    explicit SoakRandom(std::uint64_t seed) : state_(seed) {}

    // The next 64 random bits.
    std::uint64_t next();

    // A whole number from 0 to n - 1 (0 when n is 0 or less).
    int below(int n);

    // A number from low to high.
    float between(float low, float high);

    // True with the given chance, in percent.
    bool percent(int chance) { return below(100) < chance; }

  private:
    std::uint64_t state_;
};

} // namespace app
