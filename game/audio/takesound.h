// The finale's photo and next buttons: each only plays its sound.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class takesound : public engine::Script {
  public:
    // Plays "take" (the camera shutter).
    void Takeksound();

    // Plays "next".
    void nextsound();

    static constexpr const char* kClassName = "takesound";
    static void describe(engine::ClassBuilder<takesound>& c);
};

} // namespace game
