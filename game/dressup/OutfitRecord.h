// An outfit record: the class-level flags of one of the snapshot classes ActiveLevel1..
// ActiveLevel6, one flag per item of each recorded group, registered under the members' names
// plus the item number (Dressisactive0..). Each snapshot class holds a record of its own as a
// class-level member, so the six records stay independent; the replay class with the same
// number reads it.
#pragma once

#include "platform/core/ScriptClass.h"

#include <array>

namespace game {

// The seven groups that every record has, in declared order.
struct OutfitRecord {
    std::array<bool, 13> Dressisactive{};
    std::array<bool, 7> hairisactive{};
    std::array<bool, 4> socksisactive{};
    std::array<bool, 5> Sunglassesisactive{};
    std::array<bool, 7> Earringsisactive{};
    std::array<bool, 7> jewelryisactive{};
    std::array<bool, 7> bugisactive{};
};

// A record with the flower group after the seven.
struct FlowerOutfitRecord : OutfitRecord {
    std::array<bool, 4> flowerisactive{};
};

// Registers the seven groups' flags of `record` as class-level fields of class T, in declared
// order (Dressisactive0..Dressisactive12, .., bugisactive0..bugisactive6).
template <class T> void describeOutfitRecord(engine::ClassBuilder<T>& c, OutfitRecord& record) {
    c.staticFields("Dressisactive", &record.Dressisactive)
        .staticFields("hairisactive", &record.hairisactive)
        .staticFields("socksisactive", &record.socksisactive)
        .staticFields("Sunglassesisactive", &record.Sunglassesisactive)
        .staticFields("Earringsisactive", &record.Earringsisactive)
        .staticFields("jewelryisactive", &record.jewelryisactive)
        .staticFields("bugisactive", &record.bugisactive);
}

} // namespace game
