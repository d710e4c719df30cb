// Soak invariant: in a level scene the done button stays reachable. What is checked, after
// every frame, for every live gate (a started OperationLevel1, OperationLevel2,
// OperationLevel22 or OperationLevel11 whose object is active in hierarchy) until its done
// button has been shown in this visit:
//   1. its `buttondone` field is set;
//   2. the scene holds a way to count towards it that a tap can use: for the dress-up gates an
//      interactable button, active in hierarchy, bound to showbuttonDone.showdone; for the
//      make-up gate a live tap panel (Buttonpanel) with its collider set. A button covered for
//      a while by a panel that has its own close button (settings, the advert) still counts:
//      the soak taps those close buttons too;
//   3. a counter (`ShowButtondone`, read through the registry) that has reached its threshold
//      (5 in the dress-up scenes, 3 in the make-up scene) is answered by the next gate test: it
//      may stand at or past the threshold after one frame (a tap panel counted after the gate
//      test of that frame), never after two; and it is never negative.
// So, while these hold, every further press of the confirm button (or hit on a tap panel)
// brings the done button nearer, and the gate shows it at the latest one frame after the
// threshold. When the done button is first shown it must take a tap: active in hierarchy, a
// button, interactable, with at least one binding.
#pragma once

#include "app/soak/SoakCheck.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Script;
class ScriptRegistry;
class SceneObject;
} // namespace engine

namespace app {

class DoneButtonCheck : public SoakCheck {
  public:
    explicit DoneButtonCheck(const engine::ScriptRegistry& registry);

    // The visit ends: each gate of it counts as a gated visit, with or without its done button.
    void sceneUnloading(engine::Engine& engine, SoakReport& report) override;
    void afterFrame(engine::Engine& engine, SoakReport& report) override;
    void finish(engine::Engine& engine, SoakReport& report) override;

  private:
    enum class Source { ConfirmButton, TapPanel };
    struct Gate {
        std::string className;
        int threshold;
        Source source;
        const int* counter; // the class's ShowButtondone, null if it is not registered
    };
    struct Seen {
        bool shown = false;       // the done button has been shown in this visit
        bool atThreshold = false; // the counter stood at or past the threshold last frame
    };

    void checkGate(engine::Engine& engine, const engine::Script& script, const Gate& gate,
                   SoakReport& report);
    static bool hasConfirmButton(engine::Engine& engine);
    static bool hasTapPanel(engine::Engine& engine);
    void endVisit(SoakReport& report);

    std::vector<Gate> gates_;
    std::map<const engine::Script*, Seen> seen_; // the live gates of this visit
};

} // namespace app
