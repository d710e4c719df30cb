// The replay script that ActiveOLevel1..ActiveOLevel6 share: the object fields of a show
// character's seven groups that every outfit record has, and the replay pass that puts the
// outfit recorded in one snapshot class's record on them. The class hands this base the record
// of the snapshot class with its number.
#pragma once

#include "game/dressup/OutfitRecord.h"
#include "game/dressup/OutfitReplay.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <array>

namespace engine {
class SceneObject;
}

namespace game {

class OutfitReplayScript : public engine::Script {
  public:
    std::array<engine::SceneObject*, 13> Dress{};
    std::array<engine::SceneObject*, 7> hair{};
    std::array<engine::SceneObject*, 4> socks{};
    std::array<engine::SceneObject*, 5> Sunglasses{};
    std::array<engine::SceneObject*, 7> Earrings{};
    std::array<engine::SceneObject*, 7> jewelry{};
    std::array<engine::SceneObject*, 7> bug{};

    // The replay pass, without hands.
    void update() override;

  protected:
    // `record` is the class-level record of the snapshot class that this class replays.
    explicit OutfitReplayScript(const OutfitRecord& record) : record_(record) {}

    // Registers the seven groups' object fields for class T, in declared order (Dress0..).
    template <class T> static void describeGroups(engine::ClassBuilder<T>& c) {
        using S = OutfitReplayScript;
        c.fields("Dress", &S::Dress)
            .fields("hair", &S::hair)
            .fields("socks", &S::socks)
            .fields("Sunglasses", &S::Sunglasses)
            .fields("Earrings", &S::Earrings)
            .fields("jewelry", &S::jewelry)
            .fields("bug", &S::bug);
    }

    // The replay pass over the seven groups, in declared order; `bugHands` follow the bug group.
    void replay(FollowingHands bugHands = {}) const;

  private:
    const OutfitRecord& record_;
};

} // namespace game
