// Game analytics: the object survives every scene load, initialises the game-analytics SDK
// at scene start, and sends the level-complete progression event from `level1complet`.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class GAmanager : public engine::Script {
  public:
    // The most recently created GAmanager; read by nothing.
    static GAmanager* instance;

    ~GAmanager() override;

    // Creation: becomes instance, then marks its object to survive scene loads.
    void awake() override;

    // Scene start: initialises the SDK (it takes its keys from the settings).
    void start() override;

    // Sends the progression event "level 1 complet" (the same whichever level calls it).
    void level1complet();

    static constexpr const char* kClassName = "GAmanager";
    static void describe(engine::ClassBuilder<GAmanager>& c);
};

} // namespace game
