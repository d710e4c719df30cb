/*
 * Folds SDL's events into three independent flags, from which the sound's pause is worked out
 * afresh after each life-cycle event.
 */
#include "platform/sdl/AppLifecycle.h"

namespace engine {

bool AppLifecycle::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        background_ = true;
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        background_ = false;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            unfocused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        // Other window events, a resize for one, stay unclaimed so that the caller can still act
        // on them.
        default:
            return false;
        }
        break;
    default:
        return false;
    }
    apply();
    return true;
}

void AppLifecycle::apply() {
    const bool pause = background_ || minimised_ || unfocused_;
    // Focus regained while still minimised leaves the pause true, so nothing is called.
    if (pause == audioPaused_) {
        return;
    }
    // Kept even without a callback, so audioPaused() stays right.
    audioPaused_ = pause;
    if (audio_) {
        audio_(pause);
    }
}

} // namespace engine
