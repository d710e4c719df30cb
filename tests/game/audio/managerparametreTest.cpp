// The settings panel: the three panel states, the two switches acting on the scene's sound
// registry, switches back on after a scene load, and the website link from the settings. What
// the switches do to what a player hears on the shipped map (sound on brings the music back
// only when music is on) is tests/scenarios/content/settings-switches.scenario.
#include "game/audio/managerparametre.h"

#include "game/audio/audiomanager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Settings.h"
#include "platform/fx/Animator.h"
#include "platform/ui/Links.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>

namespace {

using game::managerparametre;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;

// A scene with a registry and a panel whose flags scene data authored false (start sets them).
std::string panelScene() {
    // The two switch objects and the panel follow the registry in one scene. The field anime names
    // Panel itself, so the parameters the script sets can be read from the animator on that same
    // object.
    return sceneJson(registryObject() + R"(,
        {"name": "SoundSwitch", "button": {}},
        {"name": "MusicSwitch", "button": {}},
        {"name": "Panel", "animator": {}, "scripts": [{"class": "managerparametre", "fields": {
            "fristlook": false, "isparametre": false, "anime": "Panel",
            "Sound": "SoundSwitch", "Music": "MusicSwitch"}}]})");
}

// Every test begins after one frame of the panel scene, so "music" is already the first entry of
// the sounds played and both switches are on.
class SettingsPanel : public testing::Test {
  protected:
    void SetUp() override { loadPanel(); }

    // Loads the panel scene afresh and runs its first frame.
    void loadPanel() {
        // Loading builds new script objects, so panel has to be looked up again after the load. A
        // test that loads a scene of its own without this helper must not use panel afterwards.
        game.loadSceneText("Settings", panelScene());
        panel = game.live<managerparametre>();
        // When this fails during SetUp, googletest skips the test body, so no test starts with a
        // null panel.
        ASSERT_NE(panel, nullptr);
        // Sprite names are checked against art files, which the fixtures do not have.
        panel->SoundOn.name = "ui/sound-on";
        panel->SoundOff.name = "ui/sound-off";
        panel->MusicOn.name = "ui/music-on";
        panel->MusicOff.name = "ui/music-off";
        // Scene start runs in this frame: it sets the flags and starts the music.
        game.frames(1);
    }

    // Calls the script operation by name, without a tap and without running a frame. What a test
    // sees straight after a press is therefore the work of the operation alone; effects that wait
    // for the registry need game.frames first.
    void press(const char* op) {
        game.engine().callOperation(*game.object("Panel"), "managerparametre", op, std::nullopt);
    }

    engine::Animator& animator() { return *game.object("Panel")->part<engine::Animator>(); }
    game::audiomanager& registry() { return *game.live<game::audiomanager>(); }

    engine::AudioSource& source(const std::string& name) {
        for (auto& entry : registry().sounds) {
            if (entry.name == name) {
                return *entry.source;
            }
        }
        // A reference has to be returned even for an unknown name, so the test is marked as failed
        // and goes on with the first entry. This relies on the registry holding at least one
        // sound.
        ADD_FAILURE() << "no entry " << name;
        return *registry().sounds.front().source;
    }

    TestGame game;
    managerparametre* panel = nullptr;
};

// The scene authored fristlook and isparametre as false, so finding them true shows that scene
// start overrides authored values.
TEST_F(SettingsPanel, SceneStartSetsEveryFlagAndPlaysMusic) {
    EXPECT_TRUE(panel->fristlook);
    EXPECT_TRUE(panel->isparametre);
    EXPECT_TRUE(panel->IsSound);
    EXPECT_TRUE(panel->IsMusic);
    EXPECT_EQ(game.soundsPlayed(), std::vector<std::string>{"music"});
}

// Two flags encode the three states: both true is never opened, fristlook false with isparametre
// true is open, and both false is closed. Further presses only alternate between the last two,
// since fristlook stays false.
TEST_F(SettingsPanel, SettingsButtonMovesThroughTheThreeStates) {
    struct Step {
        bool fristlook, isparametre, start;
        const char* close; // "unset", "true" or "false"
    };
    const Step steps[] = {
        {false, true, true, "unset"}, // not yet opened -> open: "start", "close" untouched
        {false, false, true, "true"}, // open -> closed
        {false, true, true, "false"}, // closed -> open
        {false, false, true, "true"}, {false, true, true, "false"},
    };
    // Also gives the expected number of sounds: after press 3 the list holds the music and three
    // clicks, 4 entries.
    int presses = 0;
    for (const Step& s : steps) {
        press("parametre");
        ++presses;
        SCOPED_TRACE("press " + std::to_string(presses));
        EXPECT_EQ(panel->fristlook, s.fristlook);
        EXPECT_EQ(panel->isparametre, s.isparametre);
        EXPECT_EQ(animator().getBool("start"), s.start);
        const auto& params = animator().parameters();
        // The parameter map is searched first, because a "close" that was never set must be told
        // apart from one set to false.
        const std::string close = !params.count("close") ? "unset"
                                  : params.at("close")   ? "true"
                                                         : "false";
        EXPECT_EQ(close, s.close);
        // Each press ends with one "click".
        EXPECT_EQ(game.soundsPlayed().size(), static_cast<std::size_t>(presses + 1));
        EXPECT_EQ(game.soundsPlayed().back(), "click");
    }
}

TEST_F(SettingsPanel, SwitchesPlayNothing) {
    // Each switch is pressed twice, off and on again, and the two frames that follow let the
    // registry pass run, so a sound started by either the operation or the pass would show up
    // here.
    const auto before = game.traced("audio play");
    press("SoundButton");
    press("MusicButon");
    press("SoundButton");
    press("MusicButon");
    game.frames(2);
    EXPECT_EQ(game.soundsPlayed(), std::vector<std::string>{"music"});
    EXPECT_EQ(game.traced("audio play"), before);
}

TEST_F(SettingsPanel, SoundOffSilencesEverySoundFromTheNextRegistryPass) {
    press("SoundButton");
    EXPECT_FALSE(panel->IsSound);
    EXPECT_EQ(game.object("SoundSwitch")->sprite, "ui/sound-off");
    // The operation writes only the registry's volume1. The sources take it over when the registry
    // next runs, which is why the music source still has its old volume on the following line.
    EXPECT_EQ(registry().volume1, 0.0f);
    EXPECT_EQ(source("music").volume(), 0.5f); // the registry has not passed yet
    game.frames(1);
    for (const auto& entry : registry().sounds) {
        EXPECT_EQ(entry.source->volume(), 0.0f) << entry.name;
        // The sound switch works through volume and leaves mute alone, so it does not interfere
        // with the music switch, which works through mute.
        EXPECT_FALSE(entry.source->mute()) << entry.name;
    }
    press("SoundButton");
    EXPECT_TRUE(panel->IsSound);
    EXPECT_EQ(game.object("SoundSwitch")->sprite, "ui/sound-on");
    game.frames(1);
    for (const auto& entry : registry().sounds) {
        EXPECT_EQ(entry.source->volume(), 0.5f) << entry.name;
    }
}

TEST_F(SettingsPanel, MusicOffMutesOnlyMusicAndOnResumesWithoutRestart) {
    // Taken before switching off, so that a restart of the music on switching on would show as a
    // higher count at the end.
    const int musicPlays = source("music").playCount();
    press("MusicButon");
    EXPECT_FALSE(panel->IsMusic);
    EXPECT_EQ(game.object("MusicSwitch")->sprite, "ui/music-off");
    // Unlike the volume, mute acts at once: no frame runs between the press and this check.
    EXPECT_TRUE(source("music").mute());
    EXPECT_TRUE(source("music").isPlaying()); // runs on silently
    for (const char* other : {"click", "unlock", "take", "next"}) {
        EXPECT_FALSE(source(other).mute()) << other;
    }
    // With music off, a click must still be played.
    press("parametre");
    EXPECT_EQ(game.traced("audio play").back(), "audio play Audio#1 click");

    press("MusicButon");
    EXPECT_TRUE(panel->IsMusic);
    EXPECT_EQ(game.object("MusicSwitch")->sprite, "ui/music-on");
    EXPECT_FALSE(source("music").mute());
    EXPECT_EQ(source("music").playCount(), musicPlays);
}

TEST_F(SettingsPanel, BothSwitchesAreOnAgainAfterASceneLoad) {
    press("SoundButton");
    press("MusicButon");
    // Opens the panel so that fristlook is false before the load; otherwise finding it true
    // afterwards would prove nothing.
    press("parametre");
    // Carries the zero volume into the sources, so the old scene is silent in full before the new
    // one loads.
    game.frames(1);
    loadPanel();
    EXPECT_TRUE(panel->IsSound);
    EXPECT_TRUE(panel->IsMusic);
    EXPECT_TRUE(panel->fristlook);
    EXPECT_EQ(registry().volume1, 0.5f);
    EXPECT_FALSE(source("music").mute());
    EXPECT_EQ(source("music").volume(), 0.5f);
}

// The panel here has no animator and no bound switches. Each operation must pass over what is
// unset and still do the rest: play the click, zero the volume, mute the music.
TEST_F(SettingsPanel, UnsetFieldsAreSkipped) {
    game.loadSceneText("Bare", sceneJson(registryObject() + R"(,
        {"name": "Panel", "scripts": [{"class": "managerparametre"}]})"));
    game.frames(1);
    press("parametre");
    press("SoundButton");
    press("MusicButon");
    EXPECT_EQ(game.soundsPlayed().back(), "click");
    EXPECT_EQ(registry().volume1, 0.0f);
    EXPECT_TRUE(source("music").mute());
}

void installWebsite(const std::string& settingsText) {
    std::vector<std::string> problems;
    auto settings = engine::Settings::parse("settings.json", settingsText, problems);
    // Refused links must parse too, even a website that is not a string, so that the refusal is
    // tested at the press and not here.
    ASSERT_TRUE(settings) << (problems.empty() ? "" : problems.front());
    engine::Settings::install(std::move(*settings));
}

TEST_F(SettingsPanel, WebsiteOpensTheHttpsLinkOfTheSettings) {
    installWebsite(R"({"website": "https://wardrobe-game.example/about"})");
    press("Website");
    EXPECT_EQ(engine::lastOpenedLink(), "https://wardrobe-game.example/about");
    EXPECT_TRUE(game.errors().empty());
    // Opening the link plays no click and leaves the panel in its unopened state.
    EXPECT_EQ(game.soundsPlayed(), std::vector<std::string>{"music"});
    EXPECT_TRUE(panel->fristlook);
}

// SettingsPanel is a plain fixture without parameters, so the parameter interface is added beside
// it.
class WebsiteRefused : public SettingsPanel, public testing::WithParamInterface<const char*> {};

TEST_P(WebsiteRefused, WithAnErrorLineAndNothingOpens) {
    // A copy, to compare with what the link is afterwards.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string before = engine::lastOpenedLink();
    installWebsite(GetParam());
    press("Website");
    // The link is read through a free function and may stem from an earlier test, so it is
    // compared with its former value instead of being expected empty.
    EXPECT_EQ(engine::lastOpenedLink(), before);
    EXPECT_EQ(game.errors().size(), 1u);
}

// The cases cover other schemes, a space before https, a missing key and a value of the wrong
// type. The javascript case needs its own raw string delimiter, because the text contains a
// parenthesis followed by a quote, which would end a plain raw string.
INSTANTIATE_TEST_SUITE_P(Links, WebsiteRefused,
                         testing::Values(R"({"website": "http://wardrobe-game.example/"})",
                                         R"({"website": "file:///etc/passwd"})",
                                         R"link({"website": "javascript:alert(1)"})link",
                                         R"({"website": " https://wardrobe-game.example/"})",
                                         R"({"website": ""})", R"({})", R"({"website": true})"),
                         testing_support::CaseNamedByText());

} // namespace
