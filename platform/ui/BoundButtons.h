// Which on-screen button is bound to CLASS.OP, and where a finger would tap it: the one lookup
// the scenario runner's `press`, the soak's tap targets and the tests' button presses share.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>

namespace engine {

class Engine;
class SceneObject;

// The topmost (last in scene order) active, interactable button with a binding to CLASS.OP
// (with this argument, when one is given), or null.
SceneObject* boundButton(const Engine& engine, const std::string& className,
                         const std::string& operation, std::optional<int> argument = std::nullopt);

// An object's centre on the design screen (design pixels from the top-left corner), through
// the scene's main camera.
Vec2 designCentre(const Engine& engine, const SceneObject& object);

// The button that a tap at a design point would reach (the topmost there), or null.
SceneObject* buttonAtDesign(Engine& engine, Vec2 design);

} // namespace engine
