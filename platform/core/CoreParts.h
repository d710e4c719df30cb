// The readers of the parts core owns, which every scene loader reads:
//   "collider": { "box": [w, h] } or { "circle": r }, with "offset": [x, y]   (Collider.h)
//   "camera": { "main": true }                                              (Camera.h)
#pragma once

#include "platform/core/SceneLoader.h"

#include <vector>

namespace engine {

// The collider's and the camera's readers, in that order.
std::vector<PartReader> coreParts();

} // namespace engine
