#include "game/dressup/showbuttonDone.h"

#include "game/audio/SoundPlayer.h"
#include "game/dressup/OperationLevel11.h"
#include "game/dressup/OperationLevel2.h"
#include "game/dressup/OperationLevel22.h"

namespace game {

void showbuttonDone::describe(engine::ClassBuilder<showbuttonDone>& c) {
    c.op("showdone", &showbuttonDone::showdone).plays({"click"});
}

// The counters rise before the sound lookup, so a scene without a registry still counts.
void showbuttonDone::showdone() {
    OperationLevel2::ShowButtondone += 1;
    OperationLevel22::ShowButtondone += 1;
    OperationLevel11::ShowButtondone += 1;
    playSound(engine(), "click");
}

} // namespace game
