// Clips decoded ahead of their first use on a worker thread: the preloaded clip is the one a
// plain load gives, a missing one is still one error line (once it is collected), and with a
// device the audio system starts a voice once its clip is decoded instead of waiting for it.
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipCache.h"
#include "platform/core/Log.h"
#include "tests/support/platform/LogLines.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestSounds.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

class ClipPreloadTest : public testing::Test {
  protected:
    ClipPreloadTest() {
        engine::log::clear();
        engine::log::setEcho(false);
        sounds.constant("music", 8192, 24000);
        sounds.constant("click", 16384, 2400);
    }
    std::size_t errorLines() const {
        return testing_support::logTexts(engine::LogLevel::Error).size();
    }
    test_sounds::ScratchSounds sounds;
    engine::AssetPaths assets = sounds.assets(testing_support::fixtureAssets());
};

TEST_F(ClipPreloadTest, PreloadedClipIsThePlainlyLoadedOne) {
    engine::ClipCache plain(assets);
    engine::ClipCache preloaded(assets);
    preloaded.preload({"music", "click", "music", ""});
    const auto a = plain.get("music");
    const auto b = preloaded.get("music"); // waits for the worker
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_EQ(preloaded.get("click")->frames(), 4800u);
    EXPECT_EQ(preloaded.get("music"), b) << "kept once decoded";
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(ClipPreloadTest, MissingPreloadedClipIsOneErrorLineOnceCollected) {
    engine::ClipCache cache(assets);
    cache.preload({"nothing", "../outside"});
    while (!cache.getIfReady("nothing")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    cache.collectReady();
    EXPECT_EQ(errorLines(), 1u) << "the bad name is left to get(), which reports it";
    EXPECT_TRUE(engine::log::lines().back().text.find("nothing.wav") != std::string::npos);
    EXPECT_TRUE(cache.get("nothing")->samples.empty()) << "silent";
    cache.get("../outside");
    EXPECT_EQ(errorLines(), 2u);
}

// Stands in for a device: nothing to lock, nothing mixed on the main thread.
class NoDevice : public engine::AudioOutput {
  public:
    void lock() override {}
    void unlock() override {}
};

TEST_F(ClipPreloadTest, WithADeviceAVoiceJoinsOnceItsClipIsDecoded) {
    testing_support::TestEngine game(testing_support::emptyRegistry(), assets);
    engine::AudioSystem audio(assets);
    NoDevice device;
    audio.setOutput(&device);
    game.engine().addSystem(audio);
    game.loadSceneText("Sound", testing_support::sceneJson(R"({"name": "Audio"})"));
    engine::AudioSource* source = &game.object("Audio")->addPart<engine::AudioSource>();
    source->setClip("music");
    source->setLoop(true);
    source->play();
    // However long the decoding takes, the voice is there within a bounded number of frames.
    int frames = 0;
    while (audio.mixer().voiceCount() == 0 && frames < 5000) {
        game.frames(1);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(audio.mixer().voiceCount(), 1u);
    EXPECT_EQ(*audio.mixer().position(source->id()), 0.0) << "starts from the beginning";
    game.engine().removeSystem(audio);
}

} // namespace
