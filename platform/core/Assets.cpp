#include "platform/core/Assets.h"

#include "platform/core/ContentFile.h"
#include "platform/core/ContentSource.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace engine {

// Set by the build: the path from the executable's folder to the content folder in the
// install layout (relative, so the installed tree can be moved), and the content folder under
// the install prefix. Neither names the source or build tree.
#ifndef WARDROBE_CONTENT_FROM_EXECUTABLE
#define WARDROBE_CONTENT_FROM_EXECUTABLE "../share/wardrobe"
#endif
#ifndef WARDROBE_INSTALLED_CONTENT
#define WARDROBE_INSTALLED_CONTENT "/usr/local/share/wardrobe"
#endif

AssetPaths AssetPaths::at(const std::filesystem::path& root) {
    return {root, root / "sounds"};
}

std::vector<std::filesystem::path> AssetPaths::searched() {
    std::vector<std::filesystem::path> folders;
    if (const auto executable = contentSource().programFolder(); !executable.empty()) {
        folders.push_back((executable / WARDROBE_CONTENT_FROM_EXECUTABLE).lexically_normal());
    } else {
        // Where the platform cannot say where the program is (Android, whose content is the
        // package's assets, which SDL opens by relative paths), the content root is relative.
        folders.emplace_back();
    }
    const std::filesystem::path prefix(WARDROBE_INSTALLED_CONTENT);
    if (std::find(folders.begin(), folders.end(), prefix) == folders.end()) {
        folders.push_back(prefix);
    }
    return folders;
}

std::optional<AssetPaths> AssetPaths::find() {
    for (const auto& folder : searched()) {
        // Every content folder has a settings file; it is also what the game reads first.
        if (AssetPaths assets = at(folder); contentFileExists(assets.settings())) {
            return assets;
        }
    }
    return std::nullopt;
}

AssetPaths AssetPaths::installed() {
    return find().value_or(at(WARDROBE_INSTALLED_CONTENT));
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

std::filesystem::path AssetPaths::settings() const {
    return root / "settings.json";
}

std::optional<std::filesystem::path> AssetPaths::sprite(const std::string& name) const {
    if (!isSafeName(name)) {
        return std::nullopt;
    }
    for (const char* extension : {".svg", ".png"}) {
        auto candidate = root / "art" / (name + extension);
        if (contentFileExists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::filesystem::path AssetPaths::sound(const std::string& name) const {
    // Ogg Vorbis preferred (the music); a WAV otherwise, and its name when there is neither.
    auto compressed = sounds / (name + ".ogg");
    if (contentFileExists(compressed)) {
        return compressed;
    }
    return sounds / (name + ".wav");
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
    // Each file is resolved once (resolving costs several file-system calls, and scenes,
    // prefabs and sprites are read again and again); sprites are read on worker threads too.
    static std::mutex guard;
    static std::set<std::filesystem::path> checked;
    {
        std::lock_guard lock(guard);
        if (!checked.insert(file).second) {
            return;
        }
    }
    if (const auto target = linkedOutOfRoot(file)) {
        log::info(file.string() + " is a link out of the assets folder, to " + target->string() +
                  "; read all the same");
    }
}

} // namespace engine
