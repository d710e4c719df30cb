/*
 * Shows the transition object at scene start, then requests the music; an unset object is skipped
 * and the music is still requested.
 */
#include "game/flow/OperationMain2.h"

#include "game/UnsetFields.h"
#include "game/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"

namespace game {

void OperationMain2::describe(engine::ClassBuilder<OperationMain2>& c) {
    c.field("transcationentree", &OperationMain2::transcationentree).plays({"music"});
}

void OperationMain2::start() {
    setActiveIfSet(transcationentree, true);
    playSound(engine(), "music");
}

} // namespace game
