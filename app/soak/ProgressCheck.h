// Soak invariant: the progress flags only move forward. OperationMenu's `trmenu` never goes
// down and `replay`, once true, stays true (read through the registry).
#pragma once

#include "app/soak/SoakCheck.h"

namespace engine {
class ScriptRegistry;
}

namespace app {

class ProgressCheck : public SoakCheck {
  public:
    // Starts from the flags as they stand now; a registry without them is one failure.
    explicit ProgressCheck(const engine::ScriptRegistry& registry);

    void afterFrame(engine::Engine& engine, SoakReport& report) override;

  private:
    const int* trmenu_ = nullptr;
    const bool* replay_ = nullptr;
    int lastTrmenu_ = 0;
    bool lastReplay_ = false;
};

} // namespace app
