// The snapshot script that ActiveLevel1..ActiveLevel6 share: the seven groups (OutfitGroups) of
// a dress-up character, and the snapshot pass that writes which of their items are shown into
// the record of the class. The class hands its own record to this base, so each class writes
// only its own.
#pragma once

#include "game/dressup/OutfitGroups.h"
#include "game/dressup/OutfitRecord.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class OutfitSnapshotScript : public engine::Script, public OutfitGroups {
  public:
    // The snapshot pass over the seven groups.
    void update() override;

  protected:
    // `record` is the class-level record of the derived class.
    explicit OutfitSnapshotScript(OutfitRecord& record) : record_(record) {}

    // Registers the seven groups for class T in declared order: their object fields (Dress0..),
    // and their flags in `record` as class-level fields (Dressisactive0..).
    template <class T>
    static void describeGroups(engine::ClassBuilder<T>& c, OutfitRecord& record) {
        describeOutfitGroups(c);
        describeOutfitRecord(c, record);
    }

  private:
    OutfitRecord& record_;
};

} // namespace game
