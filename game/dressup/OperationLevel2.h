// The main script of a dress-up scene without flowers: one button operation per choosable item
// (the item group rule, with the dress and sock variants), the scene start, and the
// dress-up completion gate of this class.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <array>

namespace engine {
class ParticleEffect;
class SceneObject;
} // namespace engine

namespace game {

class ItemEffects;

class OperationLevel2 : public engine::Script {
  public:
    engine::ParticleEffect* Starplay = nullptr;
    std::array<engine::SceneObject*, 13> Dress{};
    std::array<engine::SceneObject*, 4> stock{}; // stock0 is never read or set
    std::array<engine::SceneObject*, 7> hair{};
    std::array<engine::SceneObject*, 5> Sunglasses{};
    std::array<engine::SceneObject*, 7> Earrings{};
    std::array<engine::SceneObject*, 7> jewelry{};
    std::array<engine::SceneObject*, 7> bug{};
    engine::SceneObject* buttondone = nullptr;
    static inline int ShowButtondone = 0; // confirm presses since the last reveal
    engine::SceneObject* transcationentree = nullptr;

    // Entry transition shown, burst stopped, music started, counter reset.
    void start() override;

    // The gate test.
    void update() override;

    // Earrings1click..Earrings6click and the like: item k of the group.
    void Earringsclick(int k);
    void jewelryclick(int k);
    void Showstock(int k);
    void bugclick(int k);
    void Sunglassesclick(int k);
    void hairclick(int k);
    void Dressclick(int k);

    static void describe(engine::ClassBuilder<OperationLevel2>& c);

  private:
    ItemEffects effects();
};

} // namespace game
