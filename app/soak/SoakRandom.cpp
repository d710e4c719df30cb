#include "app/soak/SoakRandom.h"

namespace app {

std::uint64_t SoakRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SoakRandom::below(int n) {
    if (n <= 0) {
        return 0;
    }
    // The modulo bias is below 1e-9 for the small ranges the soak asks for.
    return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

float SoakRandom::between(float low, float high) {
    // 24 random bits: every float step between 0 and 1.
    const float unit = static_cast<float>(next() >> 40) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

} // namespace app
