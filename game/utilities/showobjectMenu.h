// A menu button shows one object.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class SceneObject;
}

namespace game {

class showobjectMenu : public engine::Script {
  public:
    engine::SceneObject* GMobject = nullptr;

    // Sets GMobject active.
    void Showobject();

    static constexpr const char* kClassName = "showobjectMenu";
    static void describe(engine::ClassBuilder<showobjectMenu>& c);
};

} // namespace game
