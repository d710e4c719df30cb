// What the main scripts of the level scenes share, the make-up scene's (OperationLevel1) and
// the dress-up scenes' (DressupSceneScript): the star burst that the item operations play, the
// done button and its gate over the class's own ShowButtondone counter, the entry transition,
// and the item operation that the class's item buttons run. Each class keeps its own scene
// start: the make-up scene and the dress-up scenes take its steps in different orders.
#pragma once

#include "game/UnsetFields.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"
#include "platform/fx/ParticleEffect.h" // describeStarplay registers a particle effect field

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class ItemOperation;

class LevelSceneScript : public engine::Script {
  public:
    engine::ParticleEffect* Starplay = nullptr;
    engine::SceneObject* buttondone = nullptr;
    engine::SceneObject* transcationentree = nullptr;

    // Shows the done button once the counter has come to the threshold (CompletionGate.h).
    void update() override;

  protected:
    // `showButtondone` is the class-level counter of the derived class; `threshold` its gate's
    // (kDressupThreshold or kMakeupThreshold).
    LevelSceneScript(int& showButtondone, int threshold)
        : showButtondone_(showButtondone), threshold_(threshold) {}

    // A new item operation: its steps, click and star burst.
    ItemOperation operation();

    // Sets the class's counter back to 0 (a step of each scene start).
    void resetCounter() { showButtondone_ = 0; }

    // Registration for class T, in declared order: Starplay first, then the class's item
    // groups, then ...
    template <class T> static void describeStarplay(engine::ClassBuilder<T>& c) {
        c.field("Starplay", &LevelSceneScript::Starplay);
    }

    // ... buttondone, the class's ShowButtondone and transcationentree, then its operations.
    template <class T>
    static void describeGateAndEntry(engine::ClassBuilder<T>& c, int* showButtondone) {
        using S = LevelSceneScript;
        c.field("buttondone", &S::buttondone)
            .staticField("ShowButtondone", showButtondone)
            .field("transcationentree", &S::transcationentree);
    }

  private:
    int& showButtondone_;
    int threshold_;
    UnsetFieldReports unsetReports_;
};

} // namespace game
