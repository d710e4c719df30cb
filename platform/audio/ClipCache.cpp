#include "platform/audio/ClipCache.h"

#include "platform/core/Log.h"

namespace engine {

ClipCache::ClipCache(AssetPaths assets)
    : assets_(std::move(assets)), silent_(std::make_shared<const AudioClip>()) {}

std::shared_ptr<const AudioClip> ClipCache::get(const std::string& name) {
    if (name.empty()) {
        return silent_;
    }
    if (auto it = clips_.find(name); it != clips_.end()) {
        return it->second;
    }
    std::shared_ptr<const AudioClip> clip = silent_;
    if (!AssetPaths::isSafeName(name)) {
        // Names come from scene data and scripts; they must not reach outside the sounds.
        log::error("\"" + name + "\" is not a sound name; it plays silent");
    } else {
        const auto path = assets_.sound(name);
        std::string error;
        if (auto loaded = loadWav(path, error)) {
            clip = std::make_shared<const AudioClip>(std::move(*loaded));
        } else {
            log::error("cannot load sound \"" + name + "\" from " + path.string() + " (" + error +
                       "); it plays silent");
        }
    }
    clips_.emplace(name, clip);
    return clip;
}

} // namespace engine
