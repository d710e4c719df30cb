// A button hides one object.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class SceneObject;
}

namespace game {

class DesactiveObject : public engine::Script {
  public:
    engine::SceneObject* object1 = nullptr;

    // Sets object1 inactive.
    void descativeobject1();

    static constexpr const char* kClassName = "DesactiveObject";
    static void describe(engine::ClassBuilder<DesactiveObject>& c);
};

} // namespace game
