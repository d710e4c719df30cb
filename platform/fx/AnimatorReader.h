// The reader of an object's "animator" value in scene and prefab files (the format is written
// at the top of Animator.h). It lists every problem the loader's way (file, object path,
// field, message) and never fails on bad input: what it cannot use it leaves out.
#pragma once

#include "platform/core/SceneLoader.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {

class SceneObject;

// Fills the object's animator from the JSON value; `where` names the file and object path.
// Track paths and clip events are checked by the load once the whole scene exists, with the
// same validator as button bindings (CallCheck.h).
void readAnimator(const nlohmann::json& value, SceneObject& object, const Where& where,
                  PartLoad& load);

// The reader of "animator" values, to hand to a SceneLoader (AnimationSystem does for the
// engine's loads; tools without an engine take engine::standardPartReaders(), platform/systems).
PartReader animatorReader();

} // namespace engine
