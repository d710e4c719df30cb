/*
 * Writes a Menu and a Level scene to a scratch folder and pairs that folder with the fixture
 * sounds.
 */
#include "tests/game/flow/MenuScenes.h"

namespace menu_test {

MenuAssets::MenuAssets(bool mapAuthoredActive) {
    folder_.write("scenes/Menu.json", menuSceneJson(mapAuthoredActive));
    folder_.write("scenes/Level.json", levelSceneJson());
}

engine::AssetPaths MenuAssets::paths() const {
    return {folder_.root(), testing_support::fixtureAssets().sounds};
}

} // namespace menu_test
