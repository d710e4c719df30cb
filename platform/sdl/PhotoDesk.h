// The camera's photo from request to album: after a frame is drawn, the back end (the window,
// the scenario runner) asks here whether a photo is waiting (platform/ui/PhotoRequest.h),
// and it is drawn (StagePhoto.h), encoded as PNG and kept (PhotoAlbum.h).
#pragma once

#include "platform/sdl/StagePhoto.h"

#include <ctime>
#include <optional>

namespace engine {

class Engine;
class PhotoAlbum;

struct TakenPhoto {
    SurfacePtr pixels; // null when it could not be drawn
    bool kept = false; // the album has it
};

// Answers a waiting photo request: the photo of the scene as it stands now, taken at `when`
// and kept in the album; none when no photo was asked for. A photo that cannot be drawn,
// encoded or kept is one error line (the album's, or this one's), never a stop.
std::optional<TakenPhoto> answerPhotoRequest(Engine& engine, PhotoAlbum& album, std::time_t when);

} // namespace engine
