// Ogg Vorbis clips (the game's music): decoded with stb_vorbis to the mixer's rate as WAV clips
// are, the same whether at once or a slice at a time, and a file that is no Ogg Vorbis stream
// is one error line and silence.
#include "platform/audio/VorbisClip.h"

#include "platform/audio/ClipBudget.h"
#include "platform/audio/ClipCache.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "tests/support/platform/LogLines.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestSounds.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string shippedMusic() {
    const auto read = engine::readContentFile(engine::AssetPaths::installed().sounds / "music.ogg",
                                              engine::kLargestClipFile);
    EXPECT_TRUE(read.ok()) << read.error;
    return read.bytes;
}

// The music the game plays is the synthesiser's, as near as the encoding keeps it: as long to
// the frame at 48 kHz, and the difference well below the music itself.
TEST(VorbisClip, TheShippedMusicDecodesToTheSynthesisersWav) {
    std::string error;
    const auto ogg = engine::decodeVorbis(shippedMusic(), error);
    ASSERT_TRUE(ogg) << error;
    const auto wav =
        engine::loadWav(std::filesystem::path(WARDROBE_SYNTH_DIR) / "music.wav", error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(ogg->channels, wav->channels);
    ASSERT_EQ(ogg->frames(), wav->frames());
    double signal = 0;
    double difference = 0;
    for (std::size_t i = 0; i < wav->samples.size(); ++i) {
        signal += double(wav->samples[i]) * wav->samples[i];
        const double d = double(ogg->samples[i]) - wav->samples[i];
        difference += d * d;
    }
    EXPECT_GT(signal, 0);
    EXPECT_LT(std::sqrt(difference / signal), 0.2);
}

TEST(VorbisClip, DecodedInSlicesItIsTheSameClip) {
    std::string error;
    const auto whole = engine::decodeVorbis(shippedMusic(), error);
    ASSERT_TRUE(whole) << error;
    auto decoding = engine::VorbisDecoding::open(shippedMusic(), error);
    ASSERT_TRUE(decoding) << error;
    int slices = 1;
    while (!decoding->decodeSome(1000)) {
        ++slices;
    }
    const auto sliced = decoding->finish(error);
    ASSERT_TRUE(sliced) << error;
    EXPECT_GT(slices, 100);
    EXPECT_EQ(sliced->samples, whole->samples);
}

class VorbisClipFiles : public testing::Test {
  protected:
    void SetUp() override {
        engine::log::clear();
        engine::log::setEcho(false);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(sounds.file(name).replace_extension(".ogg"), std::ios::binary) << bytes;
    }
    test_sounds::ScratchSounds sounds;
    engine::ClipCache cache{sounds.assets(testing_support::fixtureAssets())};
};

TEST_F(VorbisClipFiles, AnOggIsTakenBeforeAWavOfTheSameName) {
    sounds.constant("music", 1000, 100);
    write("music", shippedMusic());
    EXPECT_GT(cache.get("music")->frames(), 100u * 2 * 100);
    EXPECT_TRUE(testing_support::logTexts(engine::LogLevel::Error).empty());
}

TEST_F(VorbisClipFiles, AFileThatDoesNotDecodeIsOneErrorLineAndSilence) {
    const std::string music = shippedMusic();
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"text", "this is not a sound"},
        {"empty", ""},
        // The stream's headers cut off: no stream to decode.
        {"headless", music.substr(0, 200)},
        {"wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)},
    };
    for (const Case& c : cases) {
        engine::log::clear();
        write(c.name, c.bytes);
        EXPECT_EQ(cache.get(c.name)->frames(), 0u) << c.name;
        cache.get(c.name);
        const auto lines = testing_support::logTexts(engine::LogLevel::Error);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find(std::string(c.name) + ".ogg"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("it plays silent"), std::string::npos) << lines[0];
    }
}

} // namespace
