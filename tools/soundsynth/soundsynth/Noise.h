// White noise from a fixed seed, so every run of the tool produces the same bytes.
#pragma once

#include <cstdint>

namespace soundsynth {

// Xorshift32 generator: integer-exact, identical on every machine and compiler.
class WhiteNoise {
  public:
    // A seed of 0 would stick at 0, so it is replaced by a fixed non-zero one.
    explicit WhiteNoise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

    // Next sample, uniform in [-1, 1).
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(static_cast<std::int32_t>(state_)) / 2147483648.0;
    }

  private:
    std::uint32_t state_;
};

} // namespace soundsynth
