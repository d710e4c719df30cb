// A menu button hides one object.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class SceneObject;
}

namespace game {

class desactiveObjectMenu : public engine::Script {
  public:
    engine::SceneObject* object1 = nullptr;

    // Sets object1 inactive.
    void descativeobject1();

    static constexpr const char* kClassName = "desactiveObjectMenu";
    static void describe(engine::ClassBuilder<desactiveObjectMenu>& c);
};

} // namespace game
