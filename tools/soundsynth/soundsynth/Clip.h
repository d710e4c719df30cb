// A mono clip of floating-point samples at the game's sound rate, and the level helpers the
// sound recipes share.
#pragma once

#include <cstddef>
#include <vector>

namespace soundsynth {

// Every sound of the game is mono at 24 kHz: the mixer resamples to 48 kHz, and half the
// rate keeps the download small while leaving everything up to 12 kHz.
inline constexpr int kSampleRate = 24000;

// Number of whole samples in `seconds` at kSampleRate (rounded to nearest).
std::size_t samplesFor(double seconds);

// Samples in full scale: -1 and +1 are the loudest values a 16-bit file can hold.
struct Clip {
    std::vector<double> samples;

    // Length in seconds.
    double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// Largest absolute sample value (0 for an empty clip).
double peak(const std::vector<double>& samples);

// Scales the samples so that the peak sits at `peakDbfs` (e.g. -3.0); silence stays silence.
void normaliseTo(std::vector<double>& samples, double peakDbfs);

// Fades the last `seconds` of the clip to exactly zero with a half-cosine, so it ends silent.
void fadeOutTail(std::vector<double>& samples, double seconds);

} // namespace soundsynth
