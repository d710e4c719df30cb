// The main script of the dress-up scene with a hand: the shared dress-up scene script
// (DressupSceneScript) with the hand that the bug items take, and the flowers. One button
// operation per choosable item (the item group rule, with the dress, sock and flower variants,
// and the bug items that take the hand), the scene start, and the dress-up completion gate of
// this class.
#pragma once

#include "game/dressup/DressupSceneScript.h"

namespace game {

class OperationLevel22 : public DressupSceneScript {
  public:
    engine::SceneObject* hand = nullptr;          // hidden while a bug item is on
    std::array<engine::SceneObject*, 4> flower{}; // flower0 is shown by take-offs, never hidden
    static inline int ShowButtondone = 0;         // confirm presses since the last reveal

    OperationLevel22() : DressupSceneScript(ShowButtondone) {}

    // bug1click..bug6click: item k of the group, with the hand.
    void bugclick(int k) override;

    // Showflower1..Showflower3: flower k.
    void Showflower(int k);

    static constexpr const char* kClassName = "OperationLevel22";
    static void describe(engine::ClassBuilder<OperationLevel22>& c);
};

} // namespace game
