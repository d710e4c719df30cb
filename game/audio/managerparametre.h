// The settings panel: the settings button opens and closes the animated panel, two switches
// turn the scene's sound and music off and on through the scene's sound registry, and the
// website button opens the maker's website (the "website" setting). Everything lasts until
// the next scene load; nothing is stored on the device.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class Animator;
struct Button;
} // namespace engine

namespace game {

class managerparametre : public engine::Script {
  public:
    bool fristlook = true;   // the settings button has not been pressed yet in this visit
    bool isparametre = true; // after the first press: the panel is open
    engine::Animator* anime = nullptr;
    engine::SpriteRef SoundOn;
    engine::SpriteRef SoundOff;
    engine::Button* Sound = nullptr;
    bool IsSound = true;
    engine::SpriteRef MusicOn;
    engine::SpriteRef MusicOff;
    engine::Button* Music = nullptr;
    bool IsMusic = true;

    // Scene start: every flag true, then "music".
    void start() override;

    // The settings button: first press "start", then "close" true and false by turns; "click".
    void parametre();

    // The sound switch: registry volume 0 (off) or 0.5 (on), and the switch's image.
    void SoundButton();

    // The music switch: mutes or unmutes the registry's "music", and the switch's image.
    void MusicButon();

    // Opens the "website" setting in the system browser.
    void Website();

    static constexpr const char* kClassName = "managerparametre";
    static void describe(engine::ClassBuilder<managerparametre>& c);
};

} // namespace game
