// The camera's photo from request to album, all at once, for a back end that draws no frames
// (the scenario runner): after a frame it asks here whether a photo is waiting
// (platform/ui/PhotoRequest.h), and it is drawn afresh (StagePhoto.h), encoded as PNG and kept
// (PhotoAlbum.h). The window draws its photo from its own frames' sprites and develops it
// behind the game instead (PhotoDeveloper.h).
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
