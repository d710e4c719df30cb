// Outfit replay 2: every frame puts the outfit recorded in ActiveLevel2 on a show
// character, showing the recorded items and hiding the bare item of a group with a recorded
// choice; it never hides a choice. 55 fields. hand2 follows the bug items (shown with the bare
// item, hidden with a choice).
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <array>

namespace engine {
class SceneObject;
}

namespace game {

class ActiveOLevel2 : public engine::Script {
  public:
    std::array<engine::SceneObject*, 13> Dress{};
    std::array<engine::SceneObject*, 7> hair{};
    std::array<engine::SceneObject*, 4> socks{};
    std::array<engine::SceneObject*, 5> Sunglasses{};
    std::array<engine::SceneObject*, 7> Earrings{};
    std::array<engine::SceneObject*, 7> jewelry{};
    std::array<engine::SceneObject*, 7> bug{};
    std::array<engine::SceneObject*, 4> flower{};
    engine::SceneObject* hand2 = nullptr;

    // The replay pass.
    void update() override;

    static void describe(engine::ClassBuilder<ActiveOLevel2>& c);
};

} // namespace game
