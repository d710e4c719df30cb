/*
 * Runs the finale's opening once at scene start: the sound is requested first, then the transition
 * object is activated.
 */
#include "game/flow/opertationlevel9.h"

#include "game/UnsetFields.h"
#include "game/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"

namespace game {

void opertationlevel9::describe(engine::ClassBuilder<opertationlevel9>& c) {
    c.field("transctionEntree", &opertationlevel9::transctionEntree).plays({"music"});
}

void opertationlevel9::start() {
    playSound(engine(), "music");
    setActiveIfSet(transctionEntree, true);
}

} // namespace game
