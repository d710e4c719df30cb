// The reader of an object's "button" value in scene and prefab files:
//   "button": { "interactable": true, "back": false,   // "back": the back key presses it
//               "onClick": [ { "target": "Logic", "class": "Scenescripte", "op": "ToMain2",
//                              "arg": 1 } ] }
// A binding's target is an object path like a script field's (from the scene's roots, or from
// the root of the prefab instance); { "live": true, "class": C, "op": O } without a target
// calls the live instance of C at click time (e.g. a surviving object). Each binding is
// checked with the one call validator (platform/core/CallCheck.h) once the scene exists.
#pragma once

#include "platform/core/SceneLoader.h"

namespace engine {

// The "button" reader, to hand to a SceneLoader (ButtonInput does for the engine's loads).
PartReader buttonReader();

} // namespace engine
