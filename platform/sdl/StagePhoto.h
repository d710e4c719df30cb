// The camera button's photo of the stage (platform/ui/PhotoRequest.h): the scene as the
// player sees it, without its buttons (and what they hold), the layers above the scene (the
// advert) and the objects the request names. Portrait, at the window's pixels where it has more
// than design space and at design size (720 x 1280) otherwise, with the bands above and below
// design space that a screen taller than 9:16 shows; a wider screen's side bars are no part of it.
#pragma once

#include "platform/core/Math.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Engine;
class SceneRenderer;
struct PhotoRequest;
struct Viewport;

// Frees a surface.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The photo's size in pixels for a window's viewport.
Vec2 stagePhotoSize(const Viewport& window);

// Draws the photo of the engine's scene as it stands now, for the engine's window, as an
// opaque RGB24 surface; null and an error line when it cannot. Drawn afresh on an offscreen
// canvas with the software renderer, its sprites rasterised at the photo's size: for a back
// end that draws no frames (`wardrobe run`). The engine's viewport is borrowed for the drawing
// and put back.
SurfacePtr drawStagePhoto(Engine& engine, const PhotoRequest& request);

// The same photo drawn by the window's own renderer and scene renderer (which draw the
// engine's frames), on a target texture of the photo's size. Where the photo is at the
// window's pixels (a window at least design size) it takes the textures the window's last
// frame drew and rasterises nothing; a smaller window's photo is at design size, and the
// sprites the cache lacks at that size are drawn then and kept, so that another photo of the
// same stage finds them. Drawn afresh (drawStagePhoto) when the renderer makes no target
// texture of that size.
SurfacePtr drawStagePhoto(Engine& engine, const PhotoRequest& request, SDL_Renderer* renderer,
                          SceneRenderer& frames);

} // namespace engine
