// A renderer's lost textures, made again. When a phone's GPU context is lost (the app was in
// the background, the screen rotated on some devices) or a Direct3D device is reset, SDL
// reports SDL_RENDER_DEVICE_RESET: every texture of the renderer is gone. The sprite cache
// then drops its textures, and the next frame rasterises the sprites it draws again.
// SDL_RENDER_TARGETS_RESET loses only render targets' contents; the sprites are kept in none
// (every frame is drawn whole), and the one thing that is, the scene renderer's pictures for
// the sides of a landscape window, its caller drops (SceneRenderer::forgetRenderTargets).
#pragma once

#include <SDL.h>

namespace engine {

class SpriteCache;

// Takes note of one event; true when it was a render reset (the sprites are dropped after a
// device reset, with one info line).
bool handleRenderReset(const SDL_Event& event, SpriteCache& sprites);

} // namespace engine
