// The sound registry: sources made at creation, the per-frame volume pass, lookup by exact
// name (first match wins), play restarting, mute keeping a source running, and what a missing
// name or a missing registry does.
#include "game/audio/audiomanager.h"

#include "game/audio/SoundPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>

namespace {

using game::audiomanager;
using testing_support::sceneJson;
using testing_support::TestGame;

// A registry whose entries are given as JSON text.
std::string registryWith(const std::string& entries) {
    // The authored volume1 of 0.9 differs from the 0.5 set at creation, so a test can tell which
    // of the two is in force.
    return R"({"name": "Audio", "scripts": [{"class": "audiomanager", "fields": {"volume1": 0.9, "sounds": [)" +
           entries + "]}}]}";
}

// The second entry has unusual values in every setting but loop, so a copy that misses one shows.
// The third repeats its name with another clip, for the lookup of duplicates.
const char* kEntries = R"(
    {"name": "music", "clip": "music", "volume": 1, "pitch": 1, "loop": true, "mute": false},
    {"name": "click", "clip": "click", "volume": 0.2, "pitch": 1.5, "loop": false, "mute": true},
    {"name": "click", "clip": "take", "volume": 1, "pitch": 1, "loop": false, "mute": false})";

// Loads the scene without running a frame, so each test begins with the state that creation left
// and runs the volume pass itself when it needs it. Source indexes follow the order of kEntries.
class SoundRegistryTest : public testing::Test {
  protected:
    void SetUp() override {
        game.loadSceneText("Room", sceneJson(registryWith(kEntries)));
        registry = game.live<audiomanager>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use registry
        // without checking it.
        ASSERT_NE(registry, nullptr);
    }
    engine::AudioSource& source(std::size_t i) { return *registry->sounds[i].source; }
    TestGame game;
    audiomanager* registry = nullptr;
};

TEST_F(SoundRegistryTest, CreationCopiesEntriesOntoNewSourcesAndSetsHalfVolume) {
    // Created before any scene-start work: the authored 0.9 is replaced by 0.5 at once.
    EXPECT_FLOAT_EQ(registry->volume1, 0.5f);
    // Entries with the same name get a source each: three entries, three sources.
    ASSERT_EQ(registry->object().parts<engine::AudioSource>().size(), 3u);
    EXPECT_EQ(source(1).clip(), "click");
    // This is still the entry's own volume, because no pass has run yet.
    EXPECT_FLOAT_EQ(source(1).volume(), 0.2f);
    EXPECT_FLOAT_EQ(source(1).pitch(), 1.5f);
    EXPECT_FALSE(source(1).loop());
    EXPECT_TRUE(source(1).mute());
    EXPECT_TRUE(source(0).loop());
}

TEST_F(SoundRegistryTest, EverySourcePlaysAtTheRegistryVolumeFromTheFirstFrame) {
    game.frames(1);
    for (std::size_t i = 0; i < 3; ++i) {
        // The pass overrides the entry's volume: source 1 goes from its authored 0.2 to 0.5.
        EXPECT_FLOAT_EQ(source(i).volume(), 0.5f) << i;
    }
    registry->volume1 = 0;
    EXPECT_FLOAT_EQ(source(0).volume(), 0.5f); // heard from the next pass
    game.frames(1);
    EXPECT_FLOAT_EQ(source(0).volume(), 0.0f);
    // Silent, but play still starts sources.
    registry->play("music");
    EXPECT_TRUE(source(0).isPlaying());
}

TEST_F(SoundRegistryTest, PlayRestartsASourceThatIsAlreadyPlaying) {
    registry->play("music");
    const auto firstStart = source(0).playGeneration();
    registry->play("music");
    EXPECT_EQ(source(0).playCount(), 2);
    // isPlaying would be true with or without a restart; the higher generation is what shows that
    // the second play began anew.
    EXPECT_GT(source(0).playGeneration(), firstStart);
}

TEST_F(SoundRegistryTest, StopMutesAndReturnplayUnmutesWithoutRestarting) {
    registry->play("music");
    registry->stop("music");
    EXPECT_TRUE(source(0).mute());
    EXPECT_TRUE(source(0).isPlaying());
    registry->returnplay("music");
    EXPECT_FALSE(source(0).mute());
    // Still one start: stop and returnplay change the mute flag and leave the playback alone.
    EXPECT_EQ(source(0).playCount(), 1);
}

TEST_F(SoundRegistryTest, TheFirstOfTwoSameNamedEntriesIsTheOnlyOneEverReached) {
    registry->play("click");
    registry->returnplay("click");
    EXPECT_EQ(source(1).playCount(), 1);
    // Source 1 was authored muted, so this shows that returnplay reached the first entry. The play
    // counts show the same for play.
    EXPECT_FALSE(source(1).mute());
    EXPECT_EQ(source(2).playCount(), 0);
}

TEST_F(SoundRegistryTest, NamesAreExactAndAMissingNamePlaysNothingWithOneErrorLine) {
    // A different case, a trailing space and an empty name: each must miss, not fall back to a
    // near match.
    for (const char* name : {"Music", "music ", ""}) {
        // Clears the line of the round before, so each name is checked for exactly one line of its
        // own.
        engine::log::clear();
        registry->play(name);
        EXPECT_EQ(game.errors(),
                  std::vector<std::string>{"sound \"" + std::string(name) +
                                           "\" is not in the sound registry of scene \"Room\""});
    }
    EXPECT_EQ(source(0).playCount(), 0);
}

TEST(SoundRegistry, ASceneWithoutRegistryLogsTheSoundAndTheScene) {
    TestGame game;
    game.loadSceneText("Bare",
                       sceneJson(R"({"name": "Nav", "scripts": [{"class": "Scenescripte"}]})"));
    // The operation asks for its click before it ends; with no registry that request is logged and
    // the operation still goes on to its scene load.
    game.engine().callOperation(*game.object("Nav"), "Scenescripte", "ToMenuLevel1", std::nullopt);
    // The flag write before the sound stands.
    EXPECT_EQ(game.errors(),
              std::vector<std::string>{"no sound registry in scene \"Bare\" to play \"click\""});
    // The load is still pending because no frame has run since it was asked for.
    EXPECT_EQ(game.engine().pendingLoad(), std::optional<std::string>("Menu"));
}

TEST(SoundRegistry, ANewScenesRegistryStartsAtHalfVolumeAndUnmuted) {
    TestGame game;
    game.loadScene("RegistryA");
    auto* first = game.live<audiomanager>();
    // Volume and mute are both moved away from their starting values, so anything carried into the
    // next scene would show.
    first->volume1 = 0;
    first->stop("music");
    game.engine().requestLoad("RegistryA");
    // The requested load happens within this frame. The old scene's script goes with it, so first
    // may be compared but no longer used.
    game.frames(1);
    auto* second = game.live<audiomanager>();
    ASSERT_NE(second, first);
    EXPECT_FLOAT_EQ(second->volume1, 0.5f);
    EXPECT_FALSE(second->sounds[0].source->mute());
}

} // namespace
