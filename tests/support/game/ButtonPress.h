// Pressing on-screen buttons by what they are bound to, as a finger would: find the topmost
// active, interactable button bound to CLASS.OP (platform/ui/BoundButtons.h) and tap its
// centre through the headless runner.
#pragma once

#include <optional>
#include <string>

namespace testing_support {

class TestGame;

// Taps the centre of the button bound to CLASS.OP: pointer down, one frame, up, one frame.
// Fails the test (and returns false, tapping nothing) when there is no such button or when
// another button lies on top of its centre.
bool press(TestGame& game, const std::string& className, const std::string& operation,
           std::optional<int> argument = std::nullopt);

} // namespace testing_support
