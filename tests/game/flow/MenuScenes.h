// A small game on disk for menu tests: a "Menu" scene with the whole level map and a "Level"
// scene with the navigation buttons, written to a temporary asset folder so that navigation
// really loads the menu afresh on every visit.
#pragma once

#include "tests/support/game/TestGame.h"
#include "tests/support/platform/ScratchFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace menu_test {

// The map object fields of OperationMenu, in declared order after the entry transition.
inline std::vector<std::string> mapObjectNames() {
    std::vector<std::string> names{"lockLevel1and2", "lockLevel3and4", "lockLevel5and6",
                                   "lockLevel7and8"};
    for (int n = 1; n <= 8; ++n) {
        names.push_back("lockBTlevel" + std::to_string(n));
    }
    for (int n = 1; n <= 8; ++n) {
        names.push_back("lightbt" + std::to_string(n));
    }
    for (int n = 1; n <= 4; ++n) {
        names.push_back("Starplay" + std::to_string(n));
    }
    return names;
}

// The menu scene: every map object authored with the same active flag, the entry transition
// authored inactive, and the map script, start button script and silent navigation on "Map".
inline std::string menuSceneJson(bool mapAuthoredActive) {
    std::string objects = testing_support::registryObject();
    objects += R"(, {"name": "Transition", "active": false})";
    std::string fields = R"("transcationEntree": "Transition")";
    for (const auto& name : mapObjectNames()) {
        objects += R"(, {"name": ")" + name + R"(", "active": )" +
                   (mapAuthoredActive ? "true" : "false") + "}";
        fields += R"(, ")" + name + R"(": ")" + name + R"(")";
    }
    objects += R"(, {"name": "Map", "scripts": [{"class": "OperationMenu", "fields": {)" + fields +
               R"(}}, {"class": "startMenu"}, {"class": "forsceen"}]})";
    return testing_support::sceneJson(objects);
}

// A level scene: its end-of-level buttons are the navigation operations on "Nav".
inline std::string levelSceneJson() {
    return testing_support::sceneJson(testing_support::registryObject() + R"(,
        {"name": "Nav", "scripts": [{"class": "Scenescripte"}]})");
}

// A temporary asset folder with scenes/Menu.json and scenes/Level.json; removed at the end.
class MenuAssets {
  public:
    explicit MenuAssets(bool mapAuthoredActive);

    engine::AssetPaths paths() const;

  private:
    testing_support::ScratchFolder folder_;
};

} // namespace menu_test
