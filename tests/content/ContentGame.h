// The shipped game in a test: a fresh process on the installed assets, and the few lookups the
// content tests share (an object field of a live script, a class-level flag, a map lock's
// cover), all by the authored names that the scene files use.
#pragma once

#include "tests/support/game/ButtonPress.h"
#include "tests/support/game/TestGame.h"

#include <string>
#include <vector>

namespace content_tests {

using testing_support::press;
using testing_support::TestGame;

// Frames that let a scene's entry transition run out (the curtain takes 0.9 s).
inline constexpr int kSettleFrames = 60;

// A fresh game process on the shipped assets, with the launch scene loaded and run one frame.
class ShippedGame : public TestGame {
  public:
    ShippedGame();

    // Loads a scene by name at once, as a level button would, and lets it settle.
    void enter(const std::string& scene);

    // The object that an object field of the live instance of a class points at; null (and a
    // test failure) when there is no live instance, no such field or the field is unset.
    engine::SceneObject* field(const std::string& className, const std::string& fieldName,
                               int nth = 1);

    // The own active flag of the object a field points at (false when there is none).
    bool shown(const std::string& className, const std::string& fieldName, int nth = 1);

    // Taps the centre of an object (a tab, a locked level) through the real input path.
    void tapObject(const engine::SceneObject& object);

    // Presses the button bound to CLASS.OP; the test stops when there is none.
    bool pressed(const std::string& className, const std::string& operation,
                 std::optional<int> argument = std::nullopt) {
        return press(*this, className, operation, argument);
    }

    // Closes the advert overlay if one is up (a tap on its close button), as a player would.
    void closeAdvertIfShown();
};

// A class-level boolean or integer field, read and written through the script registry.
bool staticFlag(const std::string& className, const std::string& name);
int staticNumber(const std::string& className, const std::string& name);
void setStaticFlag(const std::string& className, const std::string& name, bool value);

// The levels whose map button would take a tap now (no lock on top of it), 1 to 8.
std::vector<int> tappableLevels(TestGame& game);

} // namespace content_tests
