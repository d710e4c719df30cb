// Sound clips: WAV files read with SDL and converted to float at 48 kHz, cached by name; a
// missing, unreadable or badly named clip is one error line and silence.
#include "platform/audio/ClipCache.h"

#include "platform/core/Log.h"
#include "tests/support/platform/LogLines.h"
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
        return testing_support::logTexts(engine::LogLevel::Error);
    }
    test_sounds::ScratchSounds sounds;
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

// The browser build fetches most sounds after the title's files: a clip whose file is on its
// way waits for it (no error, no silence kept) and is loaded once it has come.
TEST_F(ClipCacheTest, AFileOnItsWayIsWaitedForAndLoadedOnceItHasCome) {
    bool arrived = false;
    cache.awaitFilesUntil([&arrived] { return arrived; });
    cache.preload({"music", "ghost"});
    cache.collectReady();
    EXPECT_EQ(cache.getIfReady("music"), nullptr);
    EXPECT_EQ(cache.get("music")->frames(), 0u); // silent for now
    EXPECT_TRUE(errors().empty());
    sounds.constant("music", 16384, 2400);
    arrived = true;
    cache.collectReady(); // starts decoding it (on a worker here; get() waits for it)
    EXPECT_EQ(cache.get("music")->frames(), 4800u);
    // A file still missing once the content has come is missing: one line, silence.
    EXPECT_EQ(cache.get("ghost")->frames(), 0u);
    cache.get("ghost");
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("ghost.wav"), std::string::npos) << errors()[0];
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

namespace {

struct HostileWav {
    const char* name;
    int rate;
    int channels;
    std::size_t samples;
    const char* why; // the limit the error line names
};

class HostileClip : public testing::TestWithParam<HostileWav> {};

// Decoded on the preloading worker, as the game does: past a budget the clip is one error line
// naming the file and the limit, and silence; nothing is allocated for it first (a 1 Hz clip of
// 80 KB ended the game with std::bad_alloc on that worker).
TEST_P(HostileClip, IsRefusedByItsBudgetAndPlaysSilent) {
    engine::log::clear();
    engine::log::setEcho(false);
    test_sounds::ScratchSounds sounds;
    const HostileWav& wav = GetParam();
    test_sounds::writeWav(sounds.file("bad"), wav.rate, wav.channels,
                          std::vector<std::int16_t>(wav.samples, 1000));
    engine::ClipCache cache{sounds.assets(testing_support::fixtureAssets())};
    cache.preload({"bad"});
    EXPECT_EQ(cache.get("bad")->frames(), 0u);
    std::vector<std::string> errors;
    for (const auto& line : engine::log::lines()) {
        if (line.level == engine::LogLevel::Error) {
            errors.push_back(line.text);
        }
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(sounds.file("bad").string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(wav.why), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, HostileClip,
    testing::Values(
        HostileWav{"OneHertz", 1, 1, 40000, "sample rate 1 Hz is outside 8000-192000 Hz"},
        HostileWav{"BelowTheLowestRate", 4000, 1, 100, "sample rate 4000 Hz is outside"},
        HostileWav{"AboveTheHighestRate", 384000, 1, 100, "sample rate 384000 Hz is outside"},
        // Six minutes at 8 kHz, 5.5 MiB of file: 17 M frames once at 48 kHz.
        HostileWav{"LongerThanTheLongestClip", 8000, 1, 6 * 60 * 8000,
                   "it lasts 360 s, longer than the longest clip (300 s)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipCacheTest, AnEmptyDataChunkIsASilentClipWithoutComplaint) {
    // Nothing to convert: no copy from the null block SDL gives for an empty chunk.
    test_sounds::writeWav(sounds.file("empty"), 44100, 2, {});
    EXPECT_EQ(cache.get("empty")->frames(), 0u);
    EXPECT_TRUE(errors().empty());
}

} // namespace

namespace {

TEST(WavChunks, AChunkLongerThanTheFileIsRefusedBeforeSdlAllocatesIt) {
    engine::log::clear();
    engine::log::setEcho(false);
    test_sounds::ScratchSounds sounds;
    // 8000 samples, then the data chunk's length patched to 4 GiB (what fuzzing found: SDL's
    // reader allocated it whole for a 16 KiB file).
    test_sounds::writeWav(sounds.file("liar"), 24000, 1, std::vector<std::int16_t>(8000, 5));
    {
        std::fstream f(sounds.file("liar"), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(40);
        f.write("\xa0\x41\xff\xff", 4);
    }
    engine::ClipCache cache{sounds.assets(testing_support::fixtureAssets())};
    EXPECT_EQ(cache.get("liar")->frames(), 0u);
    ASSERT_EQ(engine::log::lines().size(), 1u);
    EXPECT_NE(engine::log::lines()[0].text.find(
                  "its \"data\" chunk says 4294918560 bytes, but only 16000 follow"),
              std::string::npos)
        << engine::log::lines()[0].text;
}

} // namespace
