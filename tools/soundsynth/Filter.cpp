/*
 * Computes the coefficients and per-sample updates of the two filters; a StateVariableFilter needs
 * tune before process, since its initial zero coefficients hold low and band at 0.
 */
#include "soundsynth/Filter.h"

#include "soundsynth/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {

void StateVariableFilter::tune(double cutoffHz, double q) {
    // The tangent below grows without bound toward half the sample rate, so the cutoff stops at
    // 11760 Hz.
    const double cutoff = std::clamp(cutoffHz, 10.0, 0.49 * kSampleRate);
    g_ = std::tan(std::numbers::pi * cutoff / kSampleRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

FilterOutputs StateVariableFilter::process(double input) {
    const double v3 = input - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, input - k_ * v1 - v2};
}

OnePoleLowpass::OnePoleLowpass(double cutoffHz)
    : coefficient_(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate)) {}

} // namespace soundsynth
