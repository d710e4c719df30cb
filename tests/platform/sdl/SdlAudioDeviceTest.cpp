// The SDL audio device on SDL's dummy driver (which pulls blocks in real time like a sound
// card), and the game carrying on silent when no audio can be opened.
#include "platform/sdl/SdlAudioDevice.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "tests/support/platform/LogLines.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestSounds.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {

using testing_support::sceneJson;
using testing_support::TestEngine;

// Sets an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class SdlAudioDeviceTest : public testing::Test {
  protected:
    SdlAudioDeviceTest() {
        sounds.constant("click", 16384, 1200); // 0.05 s
        game.loadSceneText("Sound", sceneJson(R"({"name": "Audio"})"));
        click_ = &game.object("Audio")->addPart<engine::AudioSource>();
        click_->setClip("click");
    }
    engine::AudioSource& click() { return *click_; }

    // Runs frames at about the display rate until the click ends, for at most `seconds`.
    bool clickEndsWithin(double seconds) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            game.frames(1);
            if (!click().isPlaying()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    std::vector<std::string> infoLines() const {
        return testing_support::logTexts(engine::LogLevel::Info);
    }

    test_sounds::ScratchSounds sounds;
    TestEngine game{testing_support::emptyRegistry(),
                    sounds.assets(testing_support::fixtureAssets())};
    engine::AudioSource* click_ = nullptr;
};

TEST_F(SdlAudioDeviceTest, TheDevicePullsTheMixerAndSoundsEnd) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::SdlAudioDevice audio(game.engine());
    ASSERT_TRUE(audio.isOpen());
    EXPECT_TRUE(infoLines().empty());
    click().play();
    game.frames(1);
    EXPECT_TRUE(click().isPlaying());
    EXPECT_TRUE(clickEndsWithin(5));
}

TEST_F(SdlAudioDeviceTest, APausedDeviceHoldsTheSoundUntilResumed) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::SdlAudioDevice audio(game.engine());
    ASSERT_TRUE(audio.isOpen());
    audio.pause();
    EXPECT_TRUE(audio.isPaused());
    click().play();
    EXPECT_FALSE(clickEndsWithin(0.3)) << "six clip lengths pass while paused";
    const auto position = audio.system().mixer().position(click().id());
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(*position, 0);
    audio.resume();
    EXPECT_TRUE(clickEndsWithin(5));
}

TEST_F(SdlAudioDeviceTest, WithoutAudioTheGameSaysSoOnceAndCarriesOnSilent) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    {
        engine::SdlAudioDevice audio(game.engine());
        EXPECT_FALSE(audio.isOpen());
        const auto lines = infoLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("no audio", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("the game runs silent"), std::string::npos);
        click().play();
        game.frames(2);
        EXPECT_TRUE(click().isPlaying());
        game.frames(2); // mixed offline: the 0.05 s clip is over after 3 frames
        EXPECT_FALSE(click().isPlaying());
    }
    game.frames(2); // the device took its system out of the engine
    EXPECT_TRUE(game.errors().empty());
}

} // namespace
