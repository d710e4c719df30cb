// Outfit record 6: the class-level flags are the record that ActiveOLevel6 replays; an
// instance is a snapshot script whose fields reference a dress-up character's items and which
// writes the record every frame. Seven groups (no flowers), 50 object fields and 50 flags.
// The record lives as long as the process and is never reset by a scene load.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <array>

namespace engine {
class SceneObject;
}

namespace game {

class ActiveLevel6 : public engine::Script {
  public:
    std::array<engine::SceneObject*, 13> Dress{};
    static inline std::array<bool, 13> Dressisactive{};
    std::array<engine::SceneObject*, 7> hair{};
    static inline std::array<bool, 7> hairisactive{};
    std::array<engine::SceneObject*, 4> socks{};
    static inline std::array<bool, 4> socksisactive{};
    std::array<engine::SceneObject*, 5> Sunglasses{};
    static inline std::array<bool, 5> Sunglassesisactive{};
    std::array<engine::SceneObject*, 7> Earrings{};
    static inline std::array<bool, 7> Earringsisactive{};
    std::array<engine::SceneObject*, 7> jewelry{};
    static inline std::array<bool, 7> jewelryisactive{};
    std::array<engine::SceneObject*, 7> bug{};
    static inline std::array<bool, 7> bugisactive{};

    // The snapshot pass.
    void update() override;

    static void describe(engine::ClassBuilder<ActiveLevel6>& c);
};

} // namespace game
