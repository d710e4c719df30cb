#include "platform/raster/PixelFormats.h"

#include <SDL.h>
#include <mutex>

namespace engine {

void holdSpritePixelFormats() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Held until the process ends: never freed, so SDL never allocates them again.
        for (const Uint32 format :
             {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888}) {
            SDL_AllocFormat(format);
        }
    });
}

} // namespace engine
