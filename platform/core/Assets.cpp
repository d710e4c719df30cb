#include "platform/core/Assets.h"

#include "platform/core/Log.h"

#include <mutex>
#include <set>

namespace engine {

#ifndef WARDROBE_ASSETS_DIR
#define WARDROBE_ASSETS_DIR "assets"
#endif
#ifndef WARDROBE_GENERATED_DIR
#define WARDROBE_GENERATED_DIR "generated"
#endif

AssetPaths AssetPaths::installed() {
    return {WARDROBE_ASSETS_DIR, WARDROBE_GENERATED_DIR};
}

bool AssetPaths::isSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    char previous = 0;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == '-';
        if (!plain && !(c == '/' && previous != '/')) {
            return false;
        }
        previous = c;
    }
    return true;
}

std::filesystem::path AssetPaths::scene(const std::string& name) const {
    return root / "scenes" / (name + ".json");
}

std::filesystem::path AssetPaths::prefab(const std::string& name) const {
    return root / "prefabs" / (name + ".json");
}

std::optional<std::filesystem::path> AssetPaths::sprite(const std::string& name) const {
    if (!isSafeName(name)) {
        return std::nullopt;
    }
    for (const char* extension : {".svg", ".png"}) {
        auto candidate = root / "art" / (name + extension);
        std::error_code ignored;
        if (std::filesystem::is_regular_file(candidate, ignored)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::filesystem::path AssetPaths::sound(const std::string& name) const {
    return generated / "sounds" / (name + ".wav");
}

std::optional<std::filesystem::path>
AssetPaths::linkedOutOfRoot(const std::filesystem::path& file) const {
    std::error_code error;
    const auto top = std::filesystem::weakly_canonical(root, error);
    const auto target = error ? file : std::filesystem::weakly_canonical(file, error);
    if (error) {
        return std::nullopt;
    }
    // Inside when the target is the folder or below it.
    const auto relative = target.lexically_relative(top);
    if (!relative.empty() && *relative.begin() != "..") {
        return std::nullopt;
    }
    return target;
}

void AssetPaths::noteLinkOut(const std::filesystem::path& file) const {
    const auto target = linkedOutOfRoot(file);
    if (!target) {
        return;
    }
    // Sprites are read on worker threads too.
    static std::mutex guard;
    static std::set<std::filesystem::path> noted;
    std::lock_guard lock(guard);
    if (noted.insert(file).second) {
        log::info(file.string() + " is a link out of the assets folder, to " + target->string() +
                  "; read all the same");
    }
}

} // namespace engine
