// Sound clips: WAV files read with SDL and converted to float at 48 kHz, cached by name; a
// missing, unreadable or badly named clip is one error line and silence.
#include "platform/audio/ClipCache.h"

#include "platform/core/Log.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestSounds.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class ClipCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::log::clear();
        engine::log::setEcho(false);
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& line : engine::log::lines()) {
            if (line.level == engine::LogLevel::Error) {
                out.push_back(line.text);
            }
        }
        return out;
    }
    test_sounds::ScratchSounds sounds{"clips"};
    engine::ClipCache cache{sounds.assets(testing_support::fixtureAssets())};
};

TEST_F(ClipCacheTest, MonoAt24kHzBecomesFloatAt48kHzOfTheSameDuration) {
    sounds.constant("click", 16384, 2400); // 0.1 s at half scale
    const auto clip = cache.get("click");
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->frames(), 4800u) << "0.1 s at 48 kHz";
    EXPECT_NEAR(clip->samples[clip->frames() / 2], 0.5, 0.01);
    EXPECT_TRUE(errors().empty());
}

TEST_F(ClipCacheTest, StereoKeepsItsTwoSides) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < 480; ++i) {
        samples.push_back(8192);
        samples.push_back(-8192);
    }
    test_sounds::writeWav(sounds.file("wide"), 48000, 2, samples);
    const auto clip = cache.get("wide");
    ASSERT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frames(), 480u);
    EXPECT_FLOAT_EQ(clip->samples[100], 0.25f);
    EXPECT_FLOAT_EQ(clip->samples[101], -0.25f);
}

TEST_F(ClipCacheTest, AClipIsLoadedOnceAndSharedByName) {
    sounds.constant("next", 1000, 100);
    const auto first = cache.get("next");
    std::filesystem::remove(sounds.file("next"));
    EXPECT_EQ(cache.get("next"), first);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(ClipCacheTest, AMissingWavIsOneErrorLineNamingTheFileAndSilence) {
    const auto clip = cache.get("ghost");
    cache.get("ghost");
    cache.get("ghost");
    EXPECT_EQ(clip->frames(), 0u);
    const auto lines = errors();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(sounds.file("ghost").string()), std::string::npos) << lines[0];
}

TEST_F(ClipCacheTest, AFileThatIsNoWavIsOneErrorLineAndSilence) {
    std::filesystem::create_directories(sounds.file("broken").parent_path());
    std::ofstream(sounds.file("broken")) << "this is not a sound";
    EXPECT_EQ(cache.get("broken")->frames(), 0u);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("broken.wav"), std::string::npos);
}

TEST_F(ClipCacheTest, ANameThatLeavesTheSoundsFolderIsRefused) {
    // A real WAV one folder up must stay out of reach.
    test_sounds::writeWav(sounds.file("x").parent_path().parent_path() / "secret.wav", 48000, 1,
                          std::vector<std::int16_t>(100, 1000));
    EXPECT_EQ(cache.get("../secret")->frames(), 0u);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "\"../secret\" is not a sound name; it plays silent");
}

TEST_F(ClipCacheTest, TheGamesOwnSoundsLoad) {
    engine::ClipCache game(engine::AssetPaths::installed());
    for (const char* name : {"click", "unlock", "take", "next", "music"}) {
        const auto clip = game.get(name);
        EXPECT_GT(clip->frames(), 0u) << name;
        float loudest = 0;
        for (float s : clip->samples) {
            loudest = std::max(loudest, std::fabs(s));
        }
        EXPECT_GT(loudest, 0.05f) << name;
    }
    const double musicSeconds = static_cast<double>(game.get("music")->frames()) / 48000;
    EXPECT_GE(musicSeconds, 10);
    EXPECT_LE(musicSeconds, 20);
    EXPECT_TRUE(errors().empty());
}

TEST_F(ClipCacheTest, NoClipIsSilenceWithoutComplaint) {
    EXPECT_EQ(cache.get("")->frames(), 0u);
    EXPECT_TRUE(errors().empty());
}

} // namespace
