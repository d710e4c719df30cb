// Setting an object's own active flag from a script field that scene data may have left unset:
// the step is skipped and the operation goes on.
#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// Sets an object's own active flag; an unset object is skipped.
void setActive(engine::SceneObject* object, bool active);

} // namespace game
