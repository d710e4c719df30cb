// The decoded clips by sound name, loaded on first use from the generated sounds folder and
// kept for the life of the cache (scene loads included: the game uses a handful of sounds).
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class ClipCache {
  public:
    explicit ClipCache(AssetPaths assets);

    // The clip of a sound name ("click": generated/sounds/click.wav). A missing or unreadable
    // file is one error line naming it and a silent (empty) clip from then on; "" is silent.
    std::shared_ptr<const AudioClip> get(const std::string& name);

    // How many names have been looked up (loaded or found missing).
    std::size_t size() const { return clips_.size(); }

  private:
    AssetPaths assets_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::shared_ptr<const AudioClip> silent_;
};

} // namespace engine
