// The reader of an object's "animator" value in scene and prefab files (the format is written
// at the top of Animator.h). It lists every problem the loader's way (file, object path,
// field, message) and never fails on bad input: what it cannot use it leaves out.
#pragma once

#include "platform/core/SceneLoader.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

class SceneObject;

// Fills the object's animator from the JSON value; `where` names the file and object path.
void readAnimator(const nlohmann::json& value, SceneObject& object, const LoadProblem& where,
                  std::vector<LoadProblem>& problems);

// Makes the scene loader read "animator" values with readAnimator (safe to call again).
void installAnimatorReader();

} // namespace engine
