/*
 * Takes the pending photo request, if there is one, and draws, encodes and keeps the photo in one
 * call on the calling thread.
 */
#include "platform/sdl/PhotoDesk.h"

#include "platform/core/Log.h"
#include "platform/sdl/PhotoAlbum.h"
#include "platform/sdl/Screenshot.h"
#include "platform/ui/PhotoRequest.h"

#include <string>

namespace engine {

std::optional<TakenPhoto> answerPhotoRequest(Engine& engine, PhotoAlbum& album, std::time_t when) {
    const std::optional<PhotoRequest> request = takePhotoRequest();
    if (!request) {
        return std::nullopt;
    }
    TakenPhoto taken;
    taken.pixels = drawStagePhoto(engine, *request);
    if (!taken.pixels) {
        return taken;
    }
    std::string png;
    std::string error;
    // From here on a failure still returns the pixels, with kept false, so the caller can tell it
    // from a failed drawing.
    if (!encodePng(taken.pixels.get(), png, error)) {
        log::error("cannot encode the photo of the stage: " + error);
        return taken;
    }
    taken.kept = album.keep(png, when);
    return taken;
}

} // namespace engine
