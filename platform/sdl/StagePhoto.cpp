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

SurfacePtr drawStagePhoto(Engine& engine, const PhotoRequest& request) {
    const Vec2 size = stagePhotoSize(engine.viewport());
    OffscreenCanvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!canvas.ok()) {
        return nullptr;
    }
    std::set<const SceneObject*> named;
    for (const std::string& path : request.leftOut) {
        if (const SceneObject* object = engine.find(path)) {
            named.insert(object);
        }
    }
    SpriteCache sprites(canvas.renderer(), engine.assets());
    SceneRenderer renderer(canvas.renderer(), sprites);
    renderer.setDrawingAhead(false);
    renderer.setShown(SceneRenderer::Shown{[&named](const SceneObject& object) {
                                               return object.part<Button>() != nullptr ||
                                                      named.count(&object) != 0;
                                           },
                                           false});
    // The photo's own letterbox: design space fills its width, the bands its height.
    const Viewport window = std::exchange(engine.viewport(), Viewport::fit(size));
    renderer.draw(engine);
    engine.viewport() = window;

    std::string error;
    SurfacePtr photo(readTarget(canvas.renderer(), error));
    if (!photo) {
        log::error("cannot take the photo of the stage: " + error);
    }
    return photo;
}

} // namespace engine
