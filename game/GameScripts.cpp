#include "game/GameScripts.h"

#include "game/audio/audiomanager.h"
#include "game/audio/clickscripte.h"
#include "game/audio/clickscripteMenu.h"
#include "game/audio/managerparametre.h"
#include "game/audio/takesound.h"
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
#include "game/flow/FinishedLevelMark.h"
#include "game/flow/LockedLevel.h"
#include "game/flow/OperationMain2.h"
#include "game/flow/OperationMenu.h"
#include "game/flow/Scenescripte.h"
#include "game/flow/StartHint.h"
#include "game/flow/forsceen.h"
#include "game/flow/operationMain.h"
#include "game/flow/opertationlevel9.h"
#include "game/flow/showcanave2.h"
#include "game/flow/startMenu.h"
#include "game/services/Admanager.h"
#include "game/services/BeaconStart.h"
#include "game/services/GAmanager.h"
#include "game/utilities/DesactiveObject.h"
#include "game/utilities/PhotoCamera.h"
#include "game/utilities/SelectionGame.h"
#include "game/utilities/ShowObject.h"
#include "game/utilities/StarAnimation.h"
#include "game/utilities/StarAnime.h"
#include "game/utilities/desactiveObjectMenu.h"
#include "game/utilities/foranimation.h"
#include "game/utilities/showobjectMenu.h"
#include "game/utilities/showparticle.h"
#include "platform/core/ScriptRegistry.h"

namespace game {

void registerGameScripts(engine::ScriptRegistry& registry) {
    // Game flow: the scene catalogue, navigation and the level-select menu.
    registry.add<Scenescripte>();
    registry.add<forsceen>();
    registry.add<operationMain>();
    registry.add<OperationMain2>();
    registry.add<opertationlevel9>();
    registry.add<showcanave2>();
    registry.add<OperationMenu>();
    registry.add<startMenu>();
    // The map's presentation for a new player: rules and flags untouched.
    registry.add<StartHint>();
    registry.add<LockedLevel>();
    registry.add<FinishedLevelMark>();

    // Audio and settings: the sound registry, the click sounds and the settings panel.
    registry.add<audiomanager>();
    registry.add<clickscripte>();
    registry.add<clickscripteMenu>();
    registry.add<takesound>();
    registry.add<managerparametre>();

    // Scene utilities: show, hide, animation and particle triggers, the carousel. Scripts with
    // the same effect stay separate classes: scene data names each by its own class and
    // operation.
    registry.add<ShowObject>();
    registry.add<showobjectMenu>();
    registry.add<DesactiveObject>();
    registry.add<desactiveObjectMenu>();
    registry.add<StarAnimation>();
    registry.add<StarAnime>();
    registry.add<foranimation>();
    registry.add<showparticle>();
    registry.add<SelectionGame>();
    // Ours, beside the described scripts: the camera button's photo of the stage.
    registry.add<PhotoCamera>();

    // Dress-up play: the level scene scripts, the confirm button, the outfit records and their
    // replays.
    registry.add<OperationLevel2>();
    registry.add<OperationLevel22>();
    registry.add<OperationLevel11>();
    registry.add<showbuttonDone>();
    registry.add<OperationLevel1>();
    registry.add<Buttonpanel>();
    registry.add<ActiveLevel1>();
    registry.add<ActiveLevel2>();
    registry.add<ActiveLevel3>();
    registry.add<ActiveLevel4>();
    registry.add<ActiveLevel5>();
    registry.add<ActiveLevel6>();
    registry.add<ActiveOLevel1>();
    registry.add<ActiveOLevel2>();
    registry.add<ActiveOLevel3>();
    registry.add<ActiveOLevel4>();
    registry.add<ActiveOLevel5>();
    registry.add<ActiveOLevel6>();

    // Ads and analytics.
    registry.add<Admanager>();
    registry.add<GAmanager>();
    registry.add<BeaconStart>();
}

const engine::ScriptRegistry& gameScripts() {
    static const engine::ScriptRegistry registry = [] {
        engine::ScriptRegistry r;
        registerGameScripts(r);
        return r;
    }();
    return registry;
}

} // namespace game
