/*
 * Basic operations on sample lists, used to size, level and finish a sound. Levelling and fading
 * change the list in place and keep its length.
 */
#include "soundsynth/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {

// Rounds to nearest, so a product just under a whole number does not lose a sample.
std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double peak(const std::vector<double>& samples) {
    double largest = 0.0;
    for (double s : samples) {
        largest = std::max(largest, std::abs(s));
    }
    return largest;
}

void normaliseTo(std::vector<double>& samples, double peakDbfs) {
    const double current = peak(samples);
    // Silence has no peak to scale and would mean dividing by zero.
    if (current <= 0.0) {
        return;
    }
    // With a peak of 2.0 and a target of -6 dBFS, the gain is 0.501 / 2, about 0.25.
    const double gain = std::pow(10.0, peakDbfs / 20.0) / current;
    for (double& s : samples) {
        s *= gain;
    }
}

void fadeOutTail(std::vector<double>& samples, double seconds) {
    // Limited to the clip's length, or the subtraction below would wrap around.
    const std::size_t length = std::min(samplesFor(seconds), samples.size());
    if (length == 0) {
        return;
    }
    const std::size_t first = samples.size() - length;
    // The gain goes from just under 1 to exactly 0 on the last sample.
    for (std::size_t i = 0; i < length; ++i) {
        const double progress = static_cast<double>(i + 1) / static_cast<double>(length);
        samples[first + i] *= 0.5 * (1.0 + std::cos(std::numbers::pi * progress));
    }
}

} // namespace soundsynth
