// The readers of the parts core owns, which every scene loader reads:
//   "collider": { "box": [w, h] } or { "circle": r }, with "offset": [x, y]   (Collider.h)
//   "camera": { "main": true }                                              (Camera.h)
//   "shownWhile": "Girl/Dress3"  (shown while that object is active)        (ShownWhile.h)
#pragma once

#include "platform/core/SceneLoader.h"

#include <vector>

namespace engine {

// The collider's, the camera's and shownWhile's readers, in that order.
std::vector<PartReader> coreParts();

} // namespace engine
