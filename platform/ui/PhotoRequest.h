// The camera button's photo of the stage: a game script asks for one, and the back end that
// draws the frames (the window, the scenario runner) takes the request once the frame is drawn
// and makes the photo: the scene as it stands then, without its buttons (and what they hold),
// the layers above the scene (the advert) and the objects the request names. Without a back
// end that takes it a request simply waits, as a link opens nowhere headless.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PhotoRequest {
    // Paths of objects left out of the photo besides the buttons ("Show/Flash").
    std::vector<std::string> leftOut;
};

// Asks for a photo at the end of this frame; a second request before it is taken replaces the
// first (one photo a frame).
void requestPhoto(PhotoRequest request);

// The request waiting, taken (none when nobody asked since the last take).
std::optional<PhotoRequest> takePhotoRequest();

// Forgets a waiting request (a new process).
void forgetPhotoRequest();

} // namespace engine
