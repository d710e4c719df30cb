#include "game/audio/managerparametre.h"

#include "game/audio/SoundPlayer.h"
#include "game/audio/audiomanager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/fx/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Links.h"

namespace game {

namespace {

constexpr float kSoundOnVolume = 0.5f;

void setImage(engine::Button* button, const engine::SpriteRef& sprite) {
    if (button) {
        button->setImage(sprite.name);
    }
}

// The registry of the scene at the moment of the call; its absence is an error line.
audiomanager* registryFor(engine::Engine& engine, const char* what) {
    audiomanager* registry = currentRegistry(engine);
    if (!registry) {
        engine::log::error(std::string("no sound registry in scene \"") + engine.sceneName() +
                           "\" for the " + what);
    }
    return registry;
}

} // namespace

void managerparametre::describe(engine::ClassBuilder<managerparametre>& c) {
    c.field("fristlook", &managerparametre::fristlook)
        .field("isparametre", &managerparametre::isparametre)
        .field("anime", &managerparametre::anime)
        .field("SoundOn", &managerparametre::SoundOn)
        .field("SoundOff", &managerparametre::SoundOff)
        .field("Sound", &managerparametre::Sound)
        .field("IsSound", &managerparametre::IsSound)
        .field("MusicOn", &managerparametre::MusicOn)
        .field("MusicOff", &managerparametre::MusicOff)
        .field("Music", &managerparametre::Music)
        .field("IsMusic", &managerparametre::IsMusic)
        .op("parametre", &managerparametre::parametre)
        .op("SoundButton", &managerparametre::SoundButton)
        .op("MusicButon", &managerparametre::MusicButon)
        .op("Website", &managerparametre::Website)
        .plays({"music", "click"});
}

// The switch images are left as scene data gave them (the "on" sprites).
void managerparametre::start() {
    fristlook = true;
    isparametre = true;
    IsSound = true;
    IsMusic = true;
    playSound(engine(), "music");
}

// Not yet opened -> Open ("start"), then Open -> Closed ("close" true) and Closed -> Open
// ("close" false). "start" is never set back, so after the first opening "close" alone works.
void managerparametre::parametre() {
    if (fristlook) {
        fristlook = false;
        if (anime) {
            anime->setBool("start", true);
        }
    } else if (isparametre) {
        isparametre = false;
        if (anime) {
            anime->setBool("close", true);
        }
    } else {
        isparametre = true;
        if (anime) {
            anime->setBool("close", false);
        }
    }
    playSound(engine(), "click");
}

// The registry applies volume1 to every entry each frame, so sound off silences the music too
// without muting any entry.
void managerparametre::SoundButton() {
    IsSound = !IsSound;
    setImage(Sound, IsSound ? SoundOn : SoundOff);
    if (audiomanager* registry = registryFor(engine(), "sound switch")) {
        registry->volume1 = IsSound ? kSoundOnVolume : 0.0f;
    }
}

void managerparametre::MusicButon() {
    IsMusic = !IsMusic;
    setImage(Music, IsMusic ? MusicOn : MusicOff);
    if (audiomanager* registry = registryFor(engine(), "music switch")) {
        if (IsMusic) {
            registry->returnplay("music");
        } else {
            registry->stop("music");
        }
    }
}

// openLink opens only an https link to a plain host (platform/ui/Links.h), so the setting can
// neither start another handler nor show one host and open another.
void managerparametre::Website() {
    const auto link = engine::Settings::current().text("website");
    if (!link) {
        engine::log::error("no \"website\" text in the settings; the website is not opened");
        return;
    }
    engine::openLink(*link);
}

} // namespace game
