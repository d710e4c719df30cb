// A button shows one object.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class SceneObject;
}

namespace game {

class ShowObject : public engine::Script {
  public:
    engine::SceneObject* object1 = nullptr;

    // Sets object1 active.
    void showobject1();

    static constexpr const char* kClassName = "ShowObject";
    static void describe(engine::ClassBuilder<ShowObject>& c);
};

} // namespace game
