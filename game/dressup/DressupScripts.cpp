/*
 * Adds the concrete script classes of the dress-up and make-up scenes to the registry, each under
 * a string equal to its class name. Shared bases such as LevelSceneScript and DressupSceneScript
 * are not added: their constructors are protected, and they serve only through the classes derived
 * from them.
 */
#include "game/dressup/DressupScripts.h"

#include "game/dressup/ActiveLevel1.h"
#include "game/dressup/ActiveLevel2.h"
#include "game/dressup/ActiveLevel3.h"
#include "game/dressup/ActiveLevel4.h"
#include "game/dressup/ActiveLevel5.h"
#include "game/dressup/ActiveLevel6.h"
#include "game/dressup/ActiveOLevel1.h"
#include "game/dressup/ActiveOLevel2.h"
#include "game/dressup/ActiveOLevel3.h"
#include "game/dressup/ActiveOLevel4.h"
#include "game/dressup/ActiveOLevel5.h"
#include "game/dressup/ActiveOLevel6.h"
#include "game/dressup/Buttonpanel.h"
#include "game/dressup/OperationLevel1.h"
#include "game/dressup/OperationLevel11.h"
#include "game/dressup/OperationLevel2.h"
#include "game/dressup/OperationLevel22.h"
#include "game/dressup/showbuttonDone.h"
#include "platform/core/ScriptRegistry.h"

namespace game {

void registerDressupScripts(engine::ScriptRegistry& registry) {
    // The three dress-up scenes share one base but stay separate classes, since each brings its
    // own static ShowButtondone counter.
    registry.add<OperationLevel2>("OperationLevel2");
    registry.add<OperationLevel22>("OperationLevel22");
    registry.add<OperationLevel11>("OperationLevel11");
    registry.add<showbuttonDone>("showbuttonDone");
    registry.add<OperationLevel1>("OperationLevel1");
    registry.add<Buttonpanel>("Buttonpanel");
    // The ActiveLevel classes take the outfit snapshots and the ActiveOLevel classes replay them,
    // each pair meeting in a class-level record.
    registry.add<ActiveLevel1>("ActiveLevel1");
    registry.add<ActiveLevel2>("ActiveLevel2");
    registry.add<ActiveLevel3>("ActiveLevel3");
    registry.add<ActiveLevel4>("ActiveLevel4");
    registry.add<ActiveLevel5>("ActiveLevel5");
    registry.add<ActiveLevel6>("ActiveLevel6");
    registry.add<ActiveOLevel1>("ActiveOLevel1");
    registry.add<ActiveOLevel2>("ActiveOLevel2");
    registry.add<ActiveOLevel3>("ActiveOLevel3");
    registry.add<ActiveOLevel4>("ActiveOLevel4");
    registry.add<ActiveOLevel5>("ActiveOLevel5");
    registry.add<ActiveOLevel6>("ActiveOLevel6");
}

} // namespace game
