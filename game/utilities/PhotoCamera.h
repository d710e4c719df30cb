// The camera button's photo: a picture of the stage as the player sees it (the character and
// her room, without the buttons, the layers above the scene and the flash), which the back end
// keeps (the pictures folder, the browser's share sheet) and answers with a "saved" card. The
// shutter sound and the flash stay the work of the button's other bindings.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class SceneObject;
}

namespace game {

class PhotoCamera : public engine::Script {
  public:
    // Left out of the photo besides the buttons: the camera's own flash, shown by the same
    // press, which would otherwise tint the picture.
    engine::SceneObject* flash = nullptr;

    // Asks for a photo of the stage as this frame leaves it.
    void TakePhoto();

    static constexpr const char* kClassName = "PhotoCamera";
    static void describe(engine::ClassBuilder<PhotoCamera>& c);
};

} // namespace game
