/*
 * Checks the step from floating-point samples to the bytes of a WAV file. Single conversions are
 * tested first, at the limits and at rounding ties; whole clips are then encoded and read back
 * through the separate parser. Two raw bytes are compared as well, so the byte order does not rest
 * on the parser alone.
 */
#include "soundsynth/WavEncoder.h"

#include "WavReader.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct PcmCase {
    const char* label;
    double sample;
    std::int16_t expected;
};

// GoogleTest finds this overload by argument type and prints the case with it instead of raw
// bytes.
void PrintTo(const PcmCase& c, std::ostream* out) {
    *out << c.label << ": " << c.sample << " -> " << c.expected;
}

class ToPcm16 : public ::testing::TestWithParam<PcmCase> {};

// Clamped, scaled by 32767 and rounded to nearest with halves away from zero.
TEST_P(ToPcm16, ClampsAndRounds) {
    EXPECT_EQ(soundsynth::toPcm16(GetParam().sample), GetParam().expected);
}

// The range is symmetric: -1.0 gives -32767, and -32768 is not expected even for -7.0. NaN has its
// own case because it compares false with every limit, so a clamp alone does not settle it.
INSTANTIATE_TEST_SUITE_P(
    Samples, ToPcm16,
    ::testing::Values(PcmCase{"zero", 0.0, 0}, PcmCase{"fullPositive", 1.0, 32767},
                      PcmCase{"fullNegative", -1.0, -32767}, PcmCase{"overPositive", 1.5, 32767},
                      PcmCase{"overNegative", -7.0, -32767},
                      PcmCase{"halfRoundsUp", 0.5, 16384}, // 16383.5
                      PcmCase{"negativeHalfRoundsDown", -0.5, -16384},
                      PcmCase{"belowHalfStep", 1.4 / 32767.0, 1},
                      PcmCase{"aboveHalfStep", 1.6 / 32767.0, 2},
                      PcmCase{"infinity", std::numeric_limits<double>::infinity(), 32767},
                      PcmCase{"notANumber", std::numeric_limits<double>::quiet_NaN(), 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EncodeWav, WritesAHeaderAndLittleEndianSamples) {
    const soundsynth::Clip clip{{0.0, 1.0, -1.0}};
    const std::vector<std::uint8_t> bytes = soundsynth::encodeWav(clip);
    // Three samples of two bytes each follow the header.
    ASSERT_EQ(bytes.size(), soundsynth::kWavHeaderBytes + 6);
    const soundsynth_test::WavFile wav = soundsynth_test::parseWav(bytes);
    ASSERT_EQ(wav.error, "");
    EXPECT_EQ(wav.sampleRate, 24000u);
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t>{0, 32767, -32767}));
    // -32767 is 0x8001: low byte first.
    EXPECT_EQ(bytes[48], 0x01);
    // The third sample starts at 44 + 2 * 2 = 48, so its high byte is at 49.
    EXPECT_EQ(bytes[49], 0x80);
}

TEST(EncodeWav, EmptyClipIsAValidEmptyFile) {
    // The parser reports an error when the data chunk is absent, so an empty error shows that the
    // chunk is written even with no samples.
    const soundsynth_test::WavFile wav = soundsynth_test::parseWav(soundsynth::encodeWav({}));
    EXPECT_EQ(wav.error, "");
    EXPECT_TRUE(wav.samples.empty());
}

} // namespace
