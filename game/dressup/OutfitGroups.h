// The item objects of the seven groups that every outfit record has, named as the snapshot
// scripts (a dress-up character's items) and the replay scripts (a show character's) both name
// them. Item 0 of each group is its bare item.
#pragma once

#include "platform/core/ScriptClass.h"

#include <array>

namespace engine {
class SceneObject;
}

namespace game {

struct OutfitGroups {
    std::array<engine::SceneObject*, 13> Dress{};
    std::array<engine::SceneObject*, 7> hair{};
    std::array<engine::SceneObject*, 4> socks{};
    std::array<engine::SceneObject*, 5> Sunglasses{};
    std::array<engine::SceneObject*, 7> Earrings{};
    std::array<engine::SceneObject*, 7> jewelry{};
    std::array<engine::SceneObject*, 7> bug{};
};

// Registers the seven groups' object fields of class T, which inherits them, in declared order
// (Dress0..Dress12, hair0..hair6, .., bug0..bug6).
template <class T> void describeOutfitGroups(engine::ClassBuilder<T>& c) {
    c.fields("Dress", &OutfitGroups::Dress)
        .fields("hair", &OutfitGroups::hair)
        .fields("socks", &OutfitGroups::socks)
        .fields("Sunglasses", &OutfitGroups::Sunglasses)
        .fields("Earrings", &OutfitGroups::Earrings)
        .fields("jewelry", &OutfitGroups::jewelry)
        .fields("bug", &OutfitGroups::bug);
}

} // namespace game
