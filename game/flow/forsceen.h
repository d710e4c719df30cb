// Silent navigation: each operation only requests its scene.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class forsceen : public engine::Script {
  public:
    void ToMenu();
    // ToLevel1..ToLevel8: loads "Level1".."Level8".
    void ToLevel(int n);

    static constexpr const char* kClassName = "forsceen";
    static void describe(engine::ClassBuilder<forsceen>& c);
};

} // namespace game
