/*
 * Checks the loudness curve of a note and the fade at the end of a clip, where a sudden step would
 * be heard as a click. The curve is sampled at the real sample rate and its largest step is held
 * against a limit worked out from its own times, so new envelopes can be added to the list without
 * choosing a tolerance. Separate tests pin the sustain level and the exact samples a fade touches.
 */
#include "soundsynth/Envelope.h"

#include "soundsynth/Clip.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct EnvelopeCase {
    const char* label;
    soundsynth::Adsr envelope;
    double gate;
};

void PrintTo(const EnvelopeCase& c, std::ostream* out) {
    *out << c.label;
}

class AdsrShape : public ::testing::TestWithParam<EnvelopeCase> {};

// Starts and ends at zero and never jumps: the largest change between two samples stays far
// below what a click would need.
TEST_P(AdsrShape, IsSilentAtBothEndsAndSmooth) {
    const soundsynth::Adsr& env = GetParam().envelope;
    const double gate = GetParam().gate;
    EXPECT_EQ(env.at(0.0, gate), 0.0);
    EXPECT_EQ(env.at(env.length(gate), gate), 0.0);
    const double dt = 1.0 / soundsynth::kSampleRate;
    double previous = 0.0;
    double largestStep = 0.0;
    // Time zero is checked above, so the walk starts one sample in, and it runs up to a sample
    // past the end to catch a jump there.
    for (double t = dt; t <= env.length(gate) + dt; t += dt) {
        const double level = env.at(t, gate);
        EXPECT_GE(level, 0.0);
        EXPECT_LE(level, 1.0);
        largestStep = std::max(largestStep, std::abs(level - previous));
        previous = level;
    }
    // A raised-cosine attack of A seconds climbs at most pi / (2 A) per second.
    const double shortest = std::min(env.attack, env.release);
    // 1.6 is just above pi / 2 (1.571), and 1e-9 absorbs rounding. For "pluck" at 24000 samples a
    // second the limit is 1.6 / 24000 / 0.004, about 0.0167 a sample.
    EXPECT_LE(largestStep, 1.6 * dt / shortest + 1e-9);
}

// "gateInsideAttack" closes the gate at 0.01 s of a 0.05 s attack, so the release begins on a
// level still climbing. "noDecay" must not drop from 1 to 0.8 in one sample: its limit is about
// 0.0067.
INSTANTIATE_TEST_SUITE_P(
    Envelopes, AdsrShape,
    ::testing::Values(
        EnvelopeCase{
            "pluck", {.attack = 0.004, .decay = 0.3, .sustain = 0.1, .release = 0.09}, 0.25},
        EnvelopeCase{"pad", {.attack = 0.14, .decay = 0.6, .sustain = 0.7, .release = 0.45}, 2.0},
        EnvelopeCase{"gateInsideAttack",
                     {.attack = 0.05, .decay = 0.1, .sustain = 0.5, .release = 0.02},
                     0.01},
        EnvelopeCase{
            "noDecay", {.attack = 0.01, .decay = 0.0, .sustain = 0.8, .release = 0.05}, 0.1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Adsr, HoldsTheSustainLevelWhileTheGateIsOpen) {
    const soundsynth::Adsr env{.attack = 0.01, .decay = 0.02, .sustain = 0.6, .release = 0.1};
    EXPECT_NEAR(env.at(0.5, 1.0), 0.6, 1e-6);
    // The attack ends at 0.01 s, so this is the peak, before the decay begins.
    EXPECT_NEAR(env.at(0.01, 1.0), 1.0, 1e-9);
}

TEST(FadeOutTail, EndsOnExactlyZeroAndLeavesTheRest) {
    std::vector<double> samples(100, 1.0);
    // Ten samples of fade cover 90 to 99. The first gain is 0.5 * (1 + cos(pi / 10)), about 0.976,
    // hence the bounds on sample 90.
    soundsynth::fadeOutTail(samples, 10.0 / soundsynth::kSampleRate);
    EXPECT_EQ(samples[89], 1.0);
    EXPECT_LT(samples[90], 1.0);
    EXPECT_GT(samples[90], 0.9);
    EXPECT_EQ(samples[99], 0.0);
}

} // namespace
