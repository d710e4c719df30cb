// The snapshot script that ActiveLevel1..ActiveLevel6 share: the object fields of the seven
// groups that every outfit record has, and the snapshot pass that writes them into the record
// of the class. The class hands its own record to this base, so each class writes only its own.
#pragma once

#include "game/dressup/OutfitRecord.h"
#include "game/dressup/OutfitSnapshot.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <array>

namespace engine {
class SceneObject;
}

namespace game {

class OutfitSnapshotScript : public engine::Script {
  public:
    std::array<engine::SceneObject*, 13> Dress{};
    std::array<engine::SceneObject*, 7> hair{};
    std::array<engine::SceneObject*, 4> socks{};
    std::array<engine::SceneObject*, 5> Sunglasses{};
    std::array<engine::SceneObject*, 7> Earrings{};
    std::array<engine::SceneObject*, 7> jewelry{};
    std::array<engine::SceneObject*, 7> bug{};

    // The snapshot pass over the seven groups.
    void update() override;

  protected:
    // `record` is the class-level record of the derived class.
    explicit OutfitSnapshotScript(OutfitRecord& record) : record_(record) {}

    // Registers the seven groups for class T in declared order: per group its object fields
    // (Dress0..), then its flags in `record` (Dressisactive0..).
    template <class T>
    static void describeGroups(engine::ClassBuilder<T>& c, OutfitRecord& record) {
        using S = OutfitSnapshotScript;
        describeRecordedGroup(c, "Dress", &S::Dress, &record.Dressisactive);
        describeRecordedGroup(c, "hair", &S::hair, &record.hairisactive);
        describeRecordedGroup(c, "socks", &S::socks, &record.socksisactive);
        describeRecordedGroup(c, "Sunglasses", &S::Sunglasses, &record.Sunglassesisactive);
        describeRecordedGroup(c, "Earrings", &S::Earrings, &record.Earringsisactive);
        describeRecordedGroup(c, "jewelry", &S::jewelry, &record.jewelryisactive);
        describeRecordedGroup(c, "bug", &S::bug, &record.bugisactive);
    }

  private:
    OutfitRecord& record_;
};

} // namespace game
