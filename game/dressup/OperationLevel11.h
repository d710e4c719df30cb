// The main script of the dress-up scene with two hands: the shared dress-up scene script
// (DressupSceneScript) with the two hands and the flowers that swap them. One button operation
// per choosable item (the item group rule, with the dress and sock variants, and the flowers
// that swap the hands), the scene start, and the dress-up completion gate of this class.
#pragma once

#include "game/dressup/DressupSceneScript.h"

namespace game {

class OperationLevel11 : public DressupSceneScript {
  public:
    engine::SceneObject* hand1 = nullptr;         // the empty hand, shown while no flower is held
    engine::SceneObject* hand2 = nullptr;         // the hand holding a flower
    std::array<engine::SceneObject*, 4> flower{}; // flower0 is shown by take-offs, never hidden
    static inline int ShowButtondone = 0;         // confirm presses since the last reveal

    OperationLevel11() : DressupSceneScript(ShowButtondone) {}

    // Showflower1..Showflower3: flower k, with the hands.
    void Showflower(int k);

    static constexpr const char* kClassName = "OperationLevel11";
    static void describe(engine::ClassBuilder<OperationLevel11>& c);
};

} // namespace game
