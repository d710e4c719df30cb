// The level map's script. This file holds the progress flags that the navigation operations
// write and the map reads: class-level state that lives for the whole process and is never
// stored on the device.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class OperationMenu : public engine::Script {
  public:
    static inline bool level1isok = false;
    static inline bool level2isok = false;
    static inline bool level3isok = false;
    static inline bool level4isok = false;
    static inline bool level5isok = false;
    static inline bool level6isok = false;
    static inline bool level7isok = false; // shows level 8 open; nothing raises it yet
    static inline bool replay = false;
    static inline int trmenu = 0;

    // The flag of level n (1 to 7), for code that walks the levels.
    static bool& levelFlag(int n);

    static void describe(engine::ClassBuilder<OperationMenu>& c);
};

} // namespace game
