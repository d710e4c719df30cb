// `wardrobe check`: loads scene files and prefabs as the game would, with sprite checks on,
// and lists every problem at once. Besides what the loader rejects it cross-checks what a
// loaded scene asks of the rest of the content (the loader itself checks button bindings,
// clip events and track paths, the same way for check and for the game):
//   - sound names that the scene's scripts play but its sound registry lacks
//   - sound clips with no generated sound file, and sound entries without a name
//   - script fields left unset (object references, parts, sprites, clips) that a script uses
//   - live button bindings and clip events to a class that no object of the scene holds (and
//     that does not survive loads from an earlier scene)
//   - scene names that its scripts load but no scene file provides
//   - a level that cannot be finished: nothing active that counts towards its done button (an
//     interactable button bound to showbuttonDone.showdone in a dress-up scene, a tap panel with
//     a 2D collider in the make-up scene), or a done button that is no button, bound to
//     nothing, not interactable or leading nowhere (no binding loads a scene, or shows a panel
//     such as the show stage with a button that does, or starts an animation with a clip event
//     that does); a tap panel's collider without an area
//   - an interactable button bound to nothing among sibling buttons that are all bound
// Each problem names file, object path and field, like the loader's. A name near a known one
// (a class, field, operation, sound or scene) ends its line with "did you mean".
#pragma once

#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"

#include <string>
#include <vector>

namespace engine {
class ScriptRegistry;
}

namespace app {

// What to check, by name: scenes/NAME.json and prefabs/NAME.json.
struct CheckTargets {
    std::vector<std::string> scenes;
    std::vector<std::string> prefabs;
};

// Every scene and prefab file of the assets, sorted by name; a file whose name cannot be a
// scene or prefab name, or a missing scenes folder, is a problem.
CheckTargets allTargets(const engine::AssetPaths& assets,
                        std::vector<engine::LoadProblem>& problems);

// Reads command-line names: "Title", "scenes/Title.json", "prefabs/girl" or "prefabs/girl.json".
CheckTargets namedTargets(const std::vector<std::string>& names);

// Loads each target and cross-checks what loads; the problems in file order.
std::vector<engine::LoadProblem> checkAssets(const engine::ScriptRegistry& registry,
                                             const engine::AssetPaths& assets,
                                             const CheckTargets& targets);

} // namespace app
