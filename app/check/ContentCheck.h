// `wardrobe check` beyond the scene and prefab files: the rest of the content folder the game
// needs to run, each finding a problem like the loader's (file, then what is wrong):
//   - settings.json missing, unreadable or invalid (as the game reads it at start), and its
//     website missing or one that the game's rule for links refuses (platform/ui/Links.h)
//   - a scenes or prefabs folder that cannot be read, and entries in them that are no regular
//     file (a folder, a device, a pipe, a link to nothing)
//   - sprite files whose contents cannot be read or that the sprite budgets and our SVG guard
//     refuse
//   - links that lead out of the assets folder (the game reads them, saying so)
#pragma once

#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"

#include <vector>

namespace app {

// settings.json as the game reads it at start, and its service settings.
void checkSettingsFile(const engine::AssetPaths& assets,
                       std::vector<engine::LoadProblem>& problems);

// The scenes and prefabs folders: readable, every .json entry a regular file.
void checkFolderEntries(const engine::AssetPaths& assets,
                        std::vector<engine::LoadProblem>& problems);

// Every .svg and .png file under art/: a regular file within the largest sprite file, read
// whole, and let through by our SVG guard or with a PNG header within the raster budget.
void checkSpriteFiles(const engine::AssetPaths& assets, std::vector<engine::LoadProblem>& problems);

// Every link below the assets folder that leads out of it.
void checkLinksOut(const engine::AssetPaths& assets, std::vector<engine::LoadProblem>& problems);

// All of the above, in that order.
std::vector<engine::LoadProblem> checkContentFiles(const engine::AssetPaths& assets);

} // namespace app
