// The camera button's photo of the stage (platform/ui/PhotoRequest.h): the scene as the
// player sees it, drawn afresh on an offscreen canvas with the software renderer, without its
// buttons (and what they hold), the layers above the scene (the advert) and the objects the
// request names. Portrait, at the window's pixels where it has more than design space and at
// design size (720 x 1280) otherwise, with the bands above and below design space that a
// screen taller than 9:16 shows; a wider screen's side bars are no part of it.
#pragma once

#include "platform/core/Math.h"

#include <memory>

struct SDL_Surface;

namespace engine {

class Engine;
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
// opaque RGB24 surface; null and an error line when it cannot. Sprites are rasterised afresh at
// the photo's size. The engine's viewport is borrowed for the drawing and put back.
SurfacePtr drawStagePhoto(Engine& engine, const PhotoRequest& request);

} // namespace engine
