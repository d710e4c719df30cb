// Sounds played through the scene's sound registry and heard from the audio system, mixed
// offline: what the sources ask for is what comes out, sources end and are marked finished,
// and the voices of sources that a scene load destroys are dropped.
#include "game/audio/SoundPlayer.h"

#include "game/audio/audiomanager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/platform/TestSounds.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using testing_support::sceneJson;
using testing_support::TestGame;

// One registry entry as scene data.
std::string entry(const std::string& name, bool loop = false, float pitch = 1) {
    // The clip takes the entry's name, so a test names the sound and its wav together. The name
    // goes into the JSON unescaped.
    return R"({"name": ")" + name + R"(", "clip": ")" + name + R"(", "volume": 1, "pitch": )" +
           std::to_string(pitch) + R"(, "loop": )" + (loop ? "true" : "false") +
           R"(, "mute": false})";
}

// The entries are pasted into the array as they are, so a caller with several joins them with
// commas.
std::string registry(const std::string& entries) {
    return R"({"name": "Audio", "scripts": [{"class": "audiomanager", "fields": {"sounds": [)" +
           entries + "]}}]}";
}

// Runs a game with an audio system that keeps what it mixes, so a test plays a sound, runs frames
// and then looks at samples or voice positions. One game frame mixes 800 sample frames, 48000 a
// second, and positions count in those, while the clips below are written at 24000 samples a
// second.
class AudioSystemTest : public testing::Test {
  protected:
    AudioSystemTest() {
        sounds.constant("click", 16384, 2400); // 0.1 s at half scale
        sounds.constant("music", 8192, 24000); // 1 s at a quarter
        game.engine().addSystem(audio);
        audio.setCapture(true);
    }
    // audio is declared after game and so is destroyed first; it has to leave the engine while
    // both still exist.
    ~AudioSystemTest() override { game.engine().removeSystem(audio); }

    void load(const std::string& entries, const std::string& more = "") {
        game.loadSceneText("Sound", sceneJson(registry(entries) + more));
        game.frames(1); // the registry's first pass sets every volume to 0.5
        // Drops what that first pass mixed, so a test's first look covers only its own frames.
        audio.takeCaptured();
    }
    // Looks the script up again on each call and needs it live: the registry object must exist and
    // be active.
    game::audiomanager& registryScript() { return *game.live<game::audiomanager>(); }
    engine::AudioSource& source(std::size_t i) { return *registryScript().sounds.at(i).source; }
    // Needs a voice in the mixer for this source, so ask after a play and before the sound has
    // ended.
    double position(std::size_t i) { return *audio.mixer().position(source(i).id()); }

    // The left-channel sample halfway through what was mixed since the last look.
    float middle() {
        const auto samples = audio.takeCaptured();
        // Samples are interleaved left and right. Dividing by 4 before doubling keeps the index
        // even, which is the left channel: 3 frames give 4800 values, and index 2400 is the left
        // sample of sample frame 1200.
        return samples.empty() ? 0.0f : samples[samples.size() / 4 * 2];
    }

    // The largest absolute left-channel sample of what was mixed since the last look.
    float loudest() {
        float top = 0;
        const auto samples = audio.takeCaptured();
        // Steps over the right channel. With nothing captured the result stays 0, the same as
        // silence.
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            top = std::max(top, std::fabs(samples[i]));
        }
        return top;
    }

    // The order of these three members matters: game is built from the assets of sounds, and audio
    // from the assets of game's engine.
    test_sounds::ScratchSounds sounds;
    TestGame game{sounds.assets(testing_support::fixtureAssets())};
    engine::AudioSystem audio{game.engine().assets()};
};

TEST_F(AudioSystemTest, APlayedSoundIsHeardAtTheRegistryVolumeAndThenEnds) {
    load(entry("click"));
    EXPECT_EQ(loudest(), 0) << "nothing before play";
    game::playSound(game.engine(), "click");
    // 2400 of the click's 4800 sample frames are mixed here, so the middle sample lies well inside
    // the clip.
    game.frames(3);
    EXPECT_NEAR(middle(), 0.25, 0.001) << "half-scale clip at volume 0.5";
    EXPECT_TRUE(source(0).isPlaying());
    game.frames(5); // 0.13 s in all
    EXPECT_FALSE(source(0).isPlaying());
    // The frames above still hold the end of the click; without this the silence check below would
    // hear it.
    audio.takeCaptured();
    game.frames(2);
    EXPECT_EQ(loudest(), 0);
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

TEST_F(AudioSystemTest, RegistryVolumeZeroSilencesButPlayStillStartsAndRuns) {
    load(entry("click"));
    // The next frame's pass hands this volume to the source before the checks below.
    registryScript().volume1 = 0;
    game::playSound(game.engine(), "click");
    game.frames(2);
    EXPECT_EQ(loudest(), 0);
    EXPECT_TRUE(source(0).isPlaying());
    // A silent voice must still advance, or the click would not have ended after the 8 frames run
    // in all (6400 sample frames against its 4800).
    EXPECT_GT(position(0), 0);
    game.frames(6);
    EXPECT_FALSE(source(0).isPlaying());
}

TEST_F(AudioSystemTest, MutedMusicRunsOnAndComesBackWhereItGot) {
    load(entry("music", true));
    game::playSound(game.engine(), "music");
    game.frames(6); // 0.1 s = 4800 frames
    const double before = position(0);
    // Clears the audible start, so the silence check covers just the muted frames.
    audio.takeCaptured();
    registryScript().stop("music");
    game.frames(12);
    EXPECT_EQ(loudest(), 0) << "muted";
    EXPECT_NEAR(position(0) - before, 12 * 800, 1) << "but moving on";
    registryScript().returnplay("music");
    game.frames(1);
    // The quarter-scale clip at volume 0.5 gives 0.125.
    EXPECT_NEAR(middle(), 0.125, 0.001);
    EXPECT_NEAR(position(0) - before, 13 * 800, 1);
}

TEST_F(AudioSystemTest, PlayAgainStartsFromTheBeginning) {
    load(entry("music", true));
    game::playSound(game.engine(), "music");
    game.frames(10);
    EXPECT_NEAR(position(0), 8000, 1);
    game::playSound(game.engine(), "music");
    game.frames(1);
    // A play that carried on would stand near 8800; one that starts over has run a single frame of
    // 800.
    EXPECT_NEAR(position(0), 800, 1);
}

TEST_F(AudioSystemTest, TheLoopGoesRoundAndNeverEnds) {
    load(entry("music", true));
    game::playSound(game.engine(), "music");
    game.frames(150); // two and a half times round
    EXPECT_TRUE(source(0).isPlaying());
    const auto length = static_cast<double>(audio.clips().get("music")->frames());
    // 150 frames mix 120000 sample frames; on a loop of 48000 that leaves the voice at 24000,
    // halfway through its third round.
    EXPECT_NEAR(position(0), std::fmod(150 * 800, length), 0.001);
}

TEST_F(AudioSystemTest, PitchTwoEndsInHalfTheTime) {
    load(entry("music", false, 2));
    game::playSound(game.engine(), "music");
    // At pitch 2 the one-second clip lasts 30 frames. The checks at 29 and 32 stay clear of the
    // exact end.
    game.frames(29);
    EXPECT_TRUE(source(0).isPlaying());
    game.frames(3);
    EXPECT_FALSE(source(0).isPlaying());
}

TEST_F(AudioSystemTest, ASceneLoadDropsTheVoicesOfItsSources) {
    load(entry("music", true) + "," + entry("click"));
    game::playSound(game.engine(), "music");
    game::playSound(game.engine(), "click");
    // Two frames are well short of the click's six, so both voices are still held when the new
    // scene loads.
    game.frames(2);
    EXPECT_EQ(audio.mixer().voiceCount(), 2u);
    audio.takeCaptured();
    game.loadSceneText("Quiet", sceneJson(R"({"name": "Nothing"})"));
    game.frames(3);
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
    EXPECT_EQ(loudest(), 0);
}

TEST_F(AudioSystemTest, SourcesOfInactiveObjectsWait) {
    load(entry("music", true));
    game::playSound(game.engine(), "music");
    game.frames(5);
    const std::uint64_t music = source(0).id(); // the registry is not live while hidden
    const double before = position(0);
    audio.takeCaptured();
    game.object("Audio")->setActive(false);
    game.frames(5);
    // The position must be exactly the same: a hidden source is held where it is, unlike a muted
    // one, which moves on.
    EXPECT_EQ(*audio.mixer().position(music), before);
    EXPECT_EQ(loudest(), 0);
}

TEST_F(AudioSystemTest, AMissingWavIsOneErrorLineAndTheSoundEndsSilently) {
    load(entry("ghost"));
    game::playSound(game.engine(), "ghost");
    game.frames(2);
    // The second play shows that the missing file is reported once, not once for each play.
    game::playSound(game.engine(), "ghost");
    game.frames(2);
    EXPECT_EQ(loudest(), 0);
    EXPECT_FALSE(source(0).isPlaying());
    const auto errors = game.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(sounds.file("ghost").string()), std::string::npos) << errors[0];
}

TEST_F(AudioSystemTest, RenderMixesTheFramesAskedFor) {
    load(entry("click"));
    game::playSound(game.engine(), "click");
    // No game frame runs between play and render, so the render call itself has to start the
    // voice.
    const auto samples = audio.render(game.engine(), 1000);
    ASSERT_EQ(samples.size(), 2000u);
    // 1000 sample frames make 2000 interleaved values; index 1000 is the left sample of sample
    // frame 500.
    EXPECT_NEAR(samples[1000], 0.25, 0.001);
    EXPECT_NEAR(position(0), 1000, 0.001);
}

TEST_F(AudioSystemTest, PausedOfflineMixingHoldsTheVoices) {
    load(entry("music", true));
    game::playSound(game.engine(), "music");
    game.frames(2);
    const double before = position(0);
    audio.setPaused(true);
    game.frames(10);
    EXPECT_EQ(position(0), before);
    audio.setPaused(false);
    game.frames(1);
    // One frame after the pause adds 800, not 11 frames' worth: the paused time is not caught up.
    EXPECT_NEAR(position(0) - before, 800, 1);
}

} // namespace
