// Outfit replay 6: every frame puts the outfit recorded in ActiveLevel6 on a show
// character, showing the recorded items and hiding the bare item of a group with a recorded
// choice; it never hides a choice. 50 fields. No hand objects.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <array>

namespace engine {
class SceneObject;
}

namespace game {

class ActiveOLevel6 : public engine::Script {
  public:
    std::array<engine::SceneObject*, 13> Dress{};
    std::array<engine::SceneObject*, 7> hair{};
    std::array<engine::SceneObject*, 4> socks{};
    std::array<engine::SceneObject*, 5> Sunglasses{};
    std::array<engine::SceneObject*, 7> Earrings{};
    std::array<engine::SceneObject*, 7> jewelry{};
    std::array<engine::SceneObject*, 7> bug{};

    // The replay pass.
    void update() override;

    static void describe(engine::ClassBuilder<ActiveOLevel6>& c);
};

} // namespace game
