// A button or animation event starts an animation, once: "istrue" is never set back.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class Animator;
}

namespace game {

class foranimation : public engine::Script {
  public:
    engine::Animator* anime = nullptr;

    // Sets "istrue" of anime to true; nothing sets it back.
    void animestar();

    static constexpr const char* kClassName = "foranimation";
    static void describe(engine::ClassBuilder<foranimation>& c);
};

} // namespace game
