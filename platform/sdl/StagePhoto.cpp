#include "platform/sdl/StagePhoto.h"

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/PhotoRequest.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace engine {

void SurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Vec2 stagePhotoSize(const Viewport& window) {
    const float scale = std::max(1.0f, window.scale);
    // Design pixels the window shows from top to bottom: more than design space on a tall one.
    const float shownHeight = window.scale > 0
                                  ? std::max(kDesignSize.y, window.windowSize.y / window.scale)
                                  : kDesignSize.y;
    return Vec2{std::round(kDesignSize.x * scale), std::round(shownHeight * scale)};
}

namespace {

// What the photo shows of the scene: no buttons, no layers above it, none of the named objects.
SceneRenderer::Shown photoShown(const Engine& engine, const PhotoRequest& request) {
    std::set<const SceneObject*> named;
    for (const std::string& path : request.leftOut) {
        if (const SceneObject* object = engine.find(path)) {
            named.insert(object);
        }
    }
    return SceneRenderer::Shown{[named = std::move(named)](const SceneObject& object) {
                                    return object.part<Button>() != nullptr ||
                                           named.count(&object) != 0;
                                },
                                false};
}

SurfacePtr readPhoto(SDL_Renderer* renderer) {
    std::string error;
    SurfacePtr photo(readTarget(renderer, error));
    if (!photo) {
        log::error("cannot take the photo of the stage: " + error);
    }
    return photo;
}

} // namespace

SurfacePtr drawStagePhoto(Engine& engine, const PhotoRequest& request) {
    const Vec2 size = stagePhotoSize(engine.viewport());
    OffscreenCanvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!canvas.ok()) {
        return nullptr;
    }
    SpriteCache sprites(canvas.renderer(), engine.assets());
    SceneRenderer renderer(canvas.renderer(), sprites);
    renderer.setDrawingAhead(false);
    renderer.setShown(photoShown(engine, request));
    // The photo's own letterbox: design space fills its width, the bands its height.
    const Viewport window = std::exchange(engine.viewport(), Viewport::fit(size));
    renderer.draw(engine);
    engine.viewport() = window;
    return readPhoto(canvas.renderer());
}

SurfacePtr drawStagePhoto(Engine& engine, const PhotoRequest& request, SDL_Renderer* renderer,
                          SceneRenderer& frames) {
    const Viewport& window = engine.viewport();
    const Vec2 size = stagePhotoSize(window);
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_Texture* framesTarget = SDL_GetRenderTarget(renderer);
    if (!target || SDL_SetRenderTarget(renderer, target) != 0) {
        if (target) {
            SDL_DestroyTexture(target);
        }
        return drawStagePhoto(engine, request);
    }
    // At the window's pixels the frames' own sprites serve (0); a smaller window's photo is at
    // design size, one pixel per design pixel.
    const float raster = window.scale >= 1 ? 0.0f : 1.0f;
    frames.drawStill(engine, Viewport::fit(size), photoShown(engine, request), raster);
    SurfacePtr photo = readPhoto(renderer);
    SDL_SetRenderTarget(renderer, framesTarget);
    SDL_DestroyTexture(target);
    return photo;
}

} // namespace engine
