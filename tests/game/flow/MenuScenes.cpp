#include "tests/game/flow/MenuScenes.h"

#include <fstream>
#include <random>

namespace menu_test {

namespace {

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

} // namespace

MenuAssets::MenuAssets(bool mapAuthoredActive) {
    // Test processes run side by side (ctest -j, two build presets), so each takes its own folder.
    std::random_device random;
    root_ = std::filesystem::temp_directory_path() /
            ("wardrobe-menu-test-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(root_ / "scenes");
    writeFile(root_ / "scenes" / "Menu.json", menuSceneJson(mapAuthoredActive));
    writeFile(root_ / "scenes" / "Level.json", levelSceneJson());
}

MenuAssets::~MenuAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

engine::AssetPaths MenuAssets::paths() const {
    return {root_, testing_support::fixtureAssets().sounds};
}

} // namespace menu_test
