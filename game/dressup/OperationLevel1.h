// The make-up scene's main script: the level scene script (LevelSceneScript) with five make-up
// groups and their thirty item operations (the item group rule, no variants), the make-up
// scene start, and the make-up completion gate, whose counter the tap panels (Buttonpanel)
// raise.
#pragma once

#include "game/dressup/LevelSceneScript.h"

#include <array>

namespace game {

class OperationLevel1 : public LevelSceneScript {
  public:
    std::array<engine::SceneObject*, 7> lips{};
    std::array<engine::SceneObject*, 7> eyeshade{};
    std::array<engine::SceneObject*, 7> blush{};
    std::array<engine::SceneObject*, 7> mascara{};
    std::array<engine::SceneObject*, 7> eye{};
    static inline int ShowButtondone = 0; // tap panel hits since the last reveal

    OperationLevel1();

    // Entry transition shown, music started, counter reset, burst stopped.
    void start() override;

    // blush1click..blush6click and the like: item k of the group.
    void blushclick(int k);
    void eyeclick(int k);
    void mascaraclick(int k);
    void lipsclick(int k);
    void eyeshadeclick(int k);

    static constexpr const char* kClassName = "OperationLevel1";
    static void describe(engine::ClassBuilder<OperationLevel1>& c);
};

} // namespace game
