#include "app/ContentFolder.h"

#include <cstdio>
#include <filesystem>

namespace app {

std::optional<engine::AssetPaths> contentFolder(const std::optional<std::string>& assetsOption) {
    if (assetsOption) {
        engine::AssetPaths assets = engine::AssetPaths::at(*assetsOption);
        std::error_code error;
        if (!std::filesystem::is_directory(assets.sounds, error)) {
            // A folder of scenes without sounds/ (an author's working folder, a test fixture)
            // plays with the game's own sounds.
            if (auto own = engine::AssetPaths::find()) {
                assets.sounds = own->sounds;
            }
        }
        return assets;
    }
    if (auto found = engine::AssetPaths::find()) {
        return found;
    }
    std::string searched;
    for (const auto& folder : engine::AssetPaths::searched()) {
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    std::fprintf(
        stderr, "wardrobe: no content folder (a settings.json) in %s; give one with --assets DIR\n",
        searched.c_str());
    return std::nullopt;
}

} // namespace app
