/*
 * Reaches the engine through the owning object, storing no pointer itself.
 */
#include "platform/core/Script.h"

#include "platform/core/SceneObject.h"

namespace engine {

Engine& Script::engine() const {
    return *object_->engine();
}

} // namespace engine
