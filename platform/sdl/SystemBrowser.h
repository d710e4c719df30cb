// Opening links through the desktop's or phone's browser (SDL_OpenURL).
#pragma once

namespace engine {

// Makes engine::openLink hand https:// links to the system browser.
void useSystemBrowser();

} // namespace engine
