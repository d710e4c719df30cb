#include "platform/sdl/Screenshot.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool savePng(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        log::error("cannot take a screenshot for " + file.string() + ": " + SDL_GetError());
        return false;
    }
    // Three bytes a pixel: a screenshot is opaque whatever alpha the back buffer holds.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool saved = shot &&
                 SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                      shot->pitch) == 0 &&
                 IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!saved) {
        log::error("cannot write the screenshot " + file.string() + ": " + SDL_GetError());
    }
    SDL_FreeSurface(shot);
    return saved;
}

bool saveOffscreenShot(const Engine& engine, const std::filesystem::path& file) {
    const Vec2 size = engine.viewport().windowSize;
    OffscreenCanvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!canvas.ok()) {
        return false;
    }
    SpriteCache sprites(canvas.renderer(), engine.assets());
    SceneRenderer renderer(canvas.renderer(), sprites);
    renderer.draw(engine);
    return canvas.savePng(file);
}

OffscreenCanvas::OffscreenCanvas(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (!renderer_) {
        log::error(std::string("cannot make an offscreen canvas: ") + SDL_GetError());
    }
}

OffscreenCanvas::~OffscreenCanvas() {
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    SDL_FreeSurface(surface_);
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file) const {
    return renderer_ && engine::savePng(renderer_, file);
}

} // namespace engine
