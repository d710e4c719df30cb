/*
 * Builds a photo request on each press and hands it to the engine.
 */
#include "game/utilities/PhotoCamera.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/PhotoRequest.h"

namespace game {

void PhotoCamera::describe(engine::ClassBuilder<PhotoCamera>& c) {
    c.field("flash", &PhotoCamera::flash)
        .op("TakePhoto", &PhotoCamera::TakePhoto)
        .onProcessReset(engine::forgetPhotoRequest);
}

void PhotoCamera::TakePhoto() {
    engine::PhotoRequest request;
    // With no flash set, the photo is still requested, with nothing added to leftOut.
    if (flash) {
        request.leftOut.push_back(flash->path());
    }
    engine::requestPhoto(std::move(request));
}

} // namespace game
