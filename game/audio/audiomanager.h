// The scene's sound registry: named sound entries, one audio source each, all played at one
// registry volume. Scripts reach it through playSound (SoundPlayer.h).
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

// One entry of the registry, authored in scene data.
struct sound {
    std::string name;
    engine::ClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    engine::AudioSource* source = nullptr; // made when the registry is created
};

class audiomanager : public engine::Script {
  public:
    std::vector<sound> sounds;
    float volume1 = 0.5f;

    // Creation: volume 0.5, and one source per entry with the entry's settings.
    void awake() override;

    // Every frame: every source plays at the registry volume.
    void update() override;

    // Starts the named entry from the beginning of its clip.
    void play(const std::string& name);

    // Mutes the named entry; it keeps running silently.
    void stop(const std::string& name);

    // Unmutes the named entry.
    void returnplay(const std::string& name);

    // Every name asked of a registry by play since recording started, in order, for the tools
    // and tests that ask for it; off in a new process, so that a long run piles nothing up.
    static const std::vector<std::string>& playRequests();

    // Starts or stops recording play requests (a process reset stops and clears it).
    static void recordPlayRequests(bool on);

    static constexpr const char* kClassName = "audiomanager";
    static void describe(engine::ClassBuilder<audiomanager>& c);

  private:
    // The first entry with exactly this name, walking the array; null (and an error line) if none.
    sound* find(const std::string& name);
};

} // namespace game
