/*
 * Gathers the scene names listed by the script classes on the engine's current objects, as
 * candidates for drawing ahead.
 */
#include "platform/sdl/DrawingAhead.h"

#include "platform/core/Engine.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <algorithm>

namespace engine {

std::vector<std::string> scenesLedTo(const Engine& engine) {
    std::vector<std::string> scenes;
    for (const SceneObject* object : engine.objectsInOrder()) {
        for (const auto& script : object->scripts()) {
            for (const std::string& scene : script->scriptClass().scenes) {
                // With A shown, the names B, A, C, B give B, C: a repeat keeps its first place.
                if (scene != engine.sceneName() &&
                    std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) {
                    scenes.push_back(scene);
                }
            }
        }
    }
    return scenes;
}

} // namespace engine
