// The make-up scene's main script: thirty item operations over five make-up groups (the item
// group rule, no variants), the scene start, and the make-up completion gate, whose counter
// the tap panels (Buttonpanel) raise.
#pragma once

#include "game/UnsetFields.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <array>

namespace engine {
class ParticleEffect;
class SceneObject;
} // namespace engine

namespace game {

class ItemOperation;

class OperationLevel1 : public engine::Script {
  public:
    engine::ParticleEffect* Starplay = nullptr;
    std::array<engine::SceneObject*, 7> lips{};
    std::array<engine::SceneObject*, 7> eyeshade{};
    std::array<engine::SceneObject*, 7> blush{};
    std::array<engine::SceneObject*, 7> mascara{};
    std::array<engine::SceneObject*, 7> eye{};
    engine::SceneObject* buttondone = nullptr;
    static inline int ShowButtondone = 0; // tap panel hits since the last reveal
    engine::SceneObject* transcationentree = nullptr;

    // Entry transition shown, music started, counter reset, burst stopped.
    void start() override;

    // The gate test.
    void update() override;

    // blush1click..blush6click and the like: item k of the group.
    void blushclick(int k);
    void eyeclick(int k);
    void mascaraclick(int k);
    void lipsclick(int k);
    void eyeshadeclick(int k);

    static void describe(engine::ClassBuilder<OperationLevel1>& c);

  private:
    // A new item operation: its steps, click and star burst.
    ItemOperation operation();

    UnsetFieldReports unsetReports_;
};

} // namespace game
