/*
 * Settles which content folder a command runs on, then reads its settings and loads the first
 * scene, explaining failures on stderr. contentFolder comes first, since the other steps work on
 * the paths it returns. None of the functions ends the program: the result tells the caller, which
 * picks the exit status.
 */
#include "app/ContentFolder.h"

#include "platform/core/Engine.h"
#include "platform/core/PrintableText.h"
#include "platform/services/GameSettings.h"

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
                // Only the sounds path is replaced; scenes and settings still come from DIR. If
                // the game has no folder of its own, the path stays as it was.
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

bool loadContentSettings(const engine::AssetPaths& assets) {
    const auto problems = engine::loadGameSettings(assets);
    // The problems name settings.json; the line says which folder's.
    const std::string folder = assets.root.empty() ? "" : assets.root.string() + "/";
    for (const auto& problem : problems) {
        std::fprintf(stderr, "wardrobe: %s\n", engine::printable(folder + problem).c_str());
    }
    return problems.empty();
}

bool loadFirstScene(engine::Engine& game, const std::string& scene) {
    const auto problems = game.loadSceneNow(scene);
    if (problems.empty()) {
        return true;
    }
    std::fprintf(stderr, "wardrobe: the scene \"%s\" cannot be loaded:\n",
                 engine::printable(scene).c_str());
    for (const auto& problem : problems) {
        std::fprintf(stderr, "  %s\n", engine::printable(problem.text()).c_str());
    }
    return false;
}

} // namespace app
