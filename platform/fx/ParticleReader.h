// The reader of an object's "particles" value in scene and prefab files: an object of
// ParticleSettings keys (ParticleEffect.h), every one optional:
//   "particles": { "burst": 12, "rate": 0, "duration": 0.6, "lifetime": 0.8, "speed": 260,
//                  "spread": 360, "startSize": 36, "endSize": 8, "startAlpha": 1,
//                  "endAlpha": 0, "gravity": 0, "sprite": "fx/star", "playOnAwake": false }
#pragma once

#include "platform/core/SceneLoader.h"

namespace engine {

// The "particles" reader, to hand to a SceneLoader (ParticleSystem does for the engine's).
PartReader particleReader();

} // namespace engine
