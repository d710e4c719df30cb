#include "platform/ui/PhotoRequest.h"

#include <utility>

namespace engine {

namespace {

// Process-wide like the link opener (Links.cpp): the game's one main thread asks, the back end
// of the same thread takes. Reset with forgetPhotoRequest for a fresh process.
std::optional<PhotoRequest>& waiting() {
    static std::optional<PhotoRequest> request;
    return request;
}

} // namespace

void requestPhoto(PhotoRequest request) {
    waiting() = std::move(request);
}

std::optional<PhotoRequest> takePhotoRequest() {
    return std::exchange(waiting(), std::nullopt);
}

void forgetPhotoRequest() {
    waiting().reset();
}

} // namespace engine
