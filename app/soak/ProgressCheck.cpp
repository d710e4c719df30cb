/*
 * Keeps the previous frame's values of two registered fields and compares the live ones with them
 * after each frame, so a drop is measured against the last frame and not the start.
 */
#include "app/soak/ProgressCheck.h"

#include "app/soak/ClassLevelField.h"
#include "app/soak/SoakReport.h"

namespace app {

ProgressCheck::ProgressCheck(const engine::ScriptRegistry& registry)
    : trmenu_(classLevelField<int>(registry, "OperationMenu", "trmenu")),
      replay_(classLevelField<bool>(registry, "OperationMenu", "replay")) {
    lastTrmenu_ = trmenu_ ? *trmenu_ : 0;
    lastReplay_ = replay_ ? *replay_ : false;
}

void ProgressCheck::afterFrame(engine::Engine&, SoakReport& report) {
    if (!trmenu_ || !replay_) {
        report.fail("OperationMenu.trmenu or OperationMenu.replay is not a registered "
                    "class-level field");
        return;
    }
    if (*trmenu_ < lastTrmenu_) {
        report.fail("OperationMenu.trmenu went down from " + std::to_string(lastTrmenu_) + " to " +
                    std::to_string(*trmenu_));
    }
    if (lastReplay_ && !*replay_) {
        report.fail("OperationMenu.replay went back to false");
    }
    // Stored even after a failure: a single drop from 3 to 1 is reported once, and the next frame
    // compares with 1.
    lastTrmenu_ = *trmenu_;
    lastReplay_ = *replay_;
}

} // namespace app
