#include "platform/sdl/AlsaQuiet.h"

#include <SDL.h>

namespace engine {

#if defined(__linux__) && !defined(__ANDROID__)

namespace {

// ALSA's snd_lib_error_handler_t: file, line, function, error number, printf format and values.
void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

} // namespace

void quietAlsaErrors() {
    // Loaded once and kept: SDL's own load of the library then finds this copy, handler set.
    static void* alsa = SDL_LoadObject("libasound.so.2");
    static bool installed = false;
    if (!alsa) {
        SDL_ClearError(); // no ALSA here: nothing to quieten, and no error for later lines
        return;
    }
    if (!installed) {
        auto set =
            reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
        installed = set && set(dropAlsaError) == 0;
    }
}

#else

void quietAlsaErrors() {}

#endif

} // namespace engine
