// The snapshot script of the records with flowers (ActiveLevel1, 2, 4 and 5): the seven groups
// of OutfitSnapshotScript and, last, the flower group.
#pragma once

#include "game/dressup/OutfitSnapshotScript.h"

#include <array>

namespace game {

class FlowerOutfitSnapshotScript : public OutfitSnapshotScript {
  public:
    std::array<engine::SceneObject*, 4> flower{};

    // The snapshot pass over the seven groups, then the flowers.
    void update() override;

  protected:
    // `record` is the class-level record of the derived class.
    explicit FlowerOutfitSnapshotScript(FlowerOutfitRecord& record)
        : OutfitSnapshotScript(record), flowerisactive_(record.flowerisactive) {}

    // Registers the seven groups, then the flower group, for class T.
    template <class T>
    static void describeGroups(engine::ClassBuilder<T>& c, FlowerOutfitRecord& record) {
        OutfitSnapshotScript::describeGroups(c, record);
        c.fields("flower", &FlowerOutfitSnapshotScript::flower)
            .staticFields("flowerisactive", &record.flowerisactive);
    }

  private:
    std::array<bool, 4>& flowerisactive_;
};

} // namespace game
