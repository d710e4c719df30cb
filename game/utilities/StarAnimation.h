// A button or animation event starts a star animation, once: "istrue" is never set back.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class Animator;
}

namespace game {

class StarAnimation : public engine::Script {
  public:
    engine::Animator* goanime = nullptr;

    // Sets "istrue" of goanime to true; nothing sets it back.
    void StartAnime();

    static constexpr const char* kClassName = "StarAnimation";
    static void describe(engine::ClassBuilder<StarAnimation>& c);
};

} // namespace game
