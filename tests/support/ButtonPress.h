// Pressing on-screen buttons by what they are bound to, as a finger would: find the topmost
// active, interactable button bound to CLASS.OP and tap its centre through the headless runner.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace testing_support {

class TestGame;

// The topmost (last in scene order) active, interactable button with a binding to CLASS.OP
// (with this argument, when given), or null.
engine::SceneObject* boundButton(engine::Engine& engine, const std::string& className,
                                 const std::string& operation,
                                 std::optional<int> argument = std::nullopt);

// An object's centre in design space (design pixels from the top-left corner).
engine::Vec2 designCentre(const engine::SceneObject& object);

// Taps the centre of the button bound to CLASS.OP: pointer down, one frame, up, one frame.
// Fails the test (and returns false, tapping nothing) when there is no such button or when
// another button lies on top of its centre.
bool press(TestGame& game, const std::string& className, const std::string& operation,
           std::optional<int> argument = std::nullopt);

} // namespace testing_support
