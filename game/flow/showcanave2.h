// Panel swap inside a scene: the first panel gives way to the second; and hiding a finished
// transition (bound to the transition's last clip event).
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class showcanave2 : public engine::Script {
  public:
    engine::SceneObject* GMobject1 = nullptr;
    engine::SceneObject* GMobject2 = nullptr;
    engine::SceneObject* transcation1 = nullptr;

    // Hides GMobject1, then shows GMobject2.
    void SHowcanave22();

    // Hides transcation1.
    void transcation();

    static constexpr const char* kClassName = "showcanave2";
    static void describe(engine::ClassBuilder<showcanave2>& c);
};

} // namespace game
