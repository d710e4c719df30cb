#include "platform/sdl/SystemBrowser.h"

#include "platform/ui/Links.h"

#include <SDL.h>

namespace engine {

namespace {

// SDL hands the link to the system's opener; 0 means it was handed on, not that a browser
// showed it.
bool openInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace

void useSystemBrowser() {
    setLinkOpener(openInBrowser);
}

} // namespace engine
