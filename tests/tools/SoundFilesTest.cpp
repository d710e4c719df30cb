// Checks the sound files the synthesiser wrote, as the build takes them into the content folder
// (the short ones as they are, the music encoded as Ogg Vorbis from this WAV).
#include "WavReader.h"
#include "soundsynth/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using soundsynth_test::parseWav;
using soundsynth_test::readBytes;
using soundsynth_test::WavFile;

constexpr double kFullScale = 32767.0;

WavFile load(const std::string& name) {
    return parseWav(readBytes(std::filesystem::path(WARDROBE_SYNTH_DIR) / (name + ".wav")));
}

int peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(int(s)));
    }
    return peak;
}

double dbfs(int level) {
    return 20.0 * std::log10(level / kFullScale);
}

// Absolute sample-to-sample differences, sorted, for percentiles.
std::vector<int> sortedSteps(const std::vector<std::int16_t>& samples) {
    std::vector<int> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    }
    std::sort(steps.begin(), steps.end());
    return steps;
}

int percentile(const std::vector<int>& sorted, double fraction) {
    return sorted[static_cast<std::size_t>(fraction * double(sorted.size() - 1))];
}

struct SoundCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Shown by GoogleTest when a case fails.
void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.name;
}

std::string caseName(const ::testing::TestParamInfo<SoundCase>& info) {
    return info.param.name;
}

class SoundFile : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFile, IsMono16BitPcmAt24kHz) {
    const WavFile wav = load(GetParam().name);
    ASSERT_EQ(wav.error, "");
    EXPECT_EQ(wav.format, 1); // integer PCM
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 24000u);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.blockAlign, 2);
    EXPECT_EQ(wav.byteRate, 48000u);
}

TEST_P(SoundFile, LastsTheIntendedTime) {
    const WavFile wav = load(GetParam().name);
    ASSERT_EQ(wav.error, "");
    EXPECT_GE(wav.seconds(), GetParam().minSeconds);
    EXPECT_LE(wav.seconds(), GetParam().maxSeconds);
}

// Loud enough to hear over the music, never touching full scale.
TEST_P(SoundFile, IsAudibleAndNeverClips) {
    const WavFile wav = load(GetParam().name);
    ASSERT_EQ(wav.error, "");
    const int peak = peakOf(wav.samples);
    EXPECT_GT(dbfs(peak), -12.0);
    EXPECT_LT(dbfs(peak), -2.0);
}

INSTANTIATE_TEST_SUITE_P(GameSounds, SoundFile,
                         ::testing::Values(SoundCase{"click", 0.06, 0.09},
                                           SoundCase{"unlock", 0.6, 1.0},
                                           SoundCase{"take", 0.25, 0.45},
                                           SoundCase{"next", 0.3, 0.5},
                                           SoundCase{"music", 12.0, 16.0}),
                         caseName);

// The sounds played once (the music loops, and its seam is checked below).
class OneShotFile : public ::testing::TestWithParam<std::string> {};

// A one-shot that starts or stops on a non-zero sample pops in the speaker.
TEST_P(OneShotFile, StartsAndEndsInSilence) {
    const WavFile wav = load(GetParam());
    ASSERT_EQ(wav.error, "");
    ASSERT_GT(wav.samples.size(), 240u);
    const int quiet = static_cast<int>(0.01 * kFullScale);
    EXPECT_LE(std::abs(int(wav.samples.front())), quiet);
    EXPECT_LE(std::abs(int(wav.samples.back())), quiet);
    // The last 5 ms are a fade, far below the body of the sound.
    const std::vector<std::int16_t> tail(wav.samples.end() - 120, wav.samples.end());
    EXPECT_LT(peakOf(tail), peakOf(wav.samples) / 10);
}

INSTANTIATE_TEST_SUITE_P(GameSounds, OneShotFile,
                         ::testing::Values("click", "unlock", "take", "next"),
                         [](const auto& info) { return info.param; });

// The click is a soft pop: its attack ramps up over a few samples instead of jumping.
TEST(ClickSound, RampsUpFromSilence) {
    const WavFile wav = load("click");
    ASSERT_EQ(wav.error, "");
    ASSERT_GT(wav.samples.size(), 6u);
    const std::vector<std::int16_t> first(wav.samples.begin(), wav.samples.begin() + 6);
    EXPECT_LT(peakOf(first), peakOf(wav.samples) / 10);
}

TEST(MusicLoop, IsAWholeNumberOfBars) {
    const WavFile wav = load("music");
    ASSERT_EQ(wav.error, "");
    const soundsynth::Meter meter = soundsynth::musicMeter();
    const double barSamples = meter.samplesPerStep() * meter.stepsPerBeat * meter.beatsPerBar;
    EXPECT_EQ(barSamples, std::floor(barSamples)) << "a bar must be a whole number of samples";
    const double bars = double(wav.samples.size()) / barSamples;
    EXPECT_EQ(bars, std::floor(bars));
    EXPECT_GE(meter.beatsPerMinute, 112.0);
    EXPECT_LE(meter.beatsPerMinute, 120.0);
}

// Looping jumps from the last sample to the first; that jump, and the steps around it, must
// look like any other moment of the music.
TEST(MusicLoop, SeamIsNoLargerThanTypicalSteps) {
    const WavFile wav = load("music");
    ASSERT_EQ(wav.error, "");
    const std::vector<std::int16_t>& s = wav.samples;
    ASSERT_GT(s.size(), 1000u);
    const std::vector<int> steps = sortedSteps(s);
    const int seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, percentile(steps, 0.9));

    const std::size_t n = s.size();
    for (std::size_t k = n - 24; k < n + 24; ++k) {
        const int step = std::abs(s[(k + 1) % n] - s[k % n]);
        EXPECT_LE(step, percentile(steps, 0.99)) << "around the seam, at sample " << k % n;
    }
}

TEST(MusicLoop, PeaksNearMinus3DbfsWithoutClipping) {
    const WavFile wav = load("music");
    ASSERT_EQ(wav.error, "");
    const int peak = peakOf(wav.samples);
    EXPECT_LT(peak, 32767);
    EXPECT_NEAR(dbfs(peak), -3.0, 0.5);
}

} // namespace
