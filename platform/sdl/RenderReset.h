// A renderer's lost textures, made again. When a phone's GPU context is lost (the app was in
// the background, the screen rotated on some devices) or a Direct3D device is reset, SDL
// reports SDL_RENDER_DEVICE_RESET: every texture of the renderer is gone. The sprite cache
// then drops its textures, and the next frame rasterises the sprites it draws again.
// SDL_RENDER_TARGETS_RESET loses only render targets' contents; the game keeps nothing in a
// render target (every frame is drawn whole), so there is nothing to make again.
#pragma once

#include <SDL.h>

namespace engine {

class SpriteCache;

// Takes note of one event; true when it was a render reset (the sprites are dropped after a
// device reset, with one info line).
bool handleRenderReset(const SDL_Event& event, SpriteCache& sprites);

} // namespace engine
