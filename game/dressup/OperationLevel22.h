// The main script of the dress-up scene with a hand: one button operation per choosable item
// (the item group rule, with the dress, sock and flower variants, and the bug items that take
// the hand), the scene start, and the dress-up completion gate of this class.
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

class OperationLevel22 : public engine::Script {
  public:
    engine::ParticleEffect* Starplay = nullptr;
    std::array<engine::SceneObject*, 13> Dress{};
    engine::SceneObject* hand = nullptr;         // hidden while a bug item is on
    std::array<engine::SceneObject*, 4> stock{}; // stock0 is never read or set
    std::array<engine::SceneObject*, 7> hair{};
    std::array<engine::SceneObject*, 5> Sunglasses{};
    std::array<engine::SceneObject*, 7> Earrings{};
    std::array<engine::SceneObject*, 7> jewelry{};
    std::array<engine::SceneObject*, 7> bug{};
    std::array<engine::SceneObject*, 4> flower{}; // flower0 is shown by take-offs, never hidden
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
    void Showflower(int k);
    void Sunglassesclick(int k);
    void hairclick(int k);
    void Dressclick(int k);

    static void describe(engine::ClassBuilder<OperationLevel22>& c);

  private:
    ItemEffects effects();
};

} // namespace game
