/*
 * Turns what an SDL renderer has drawn into a PNG file. savePng reads the target into a surface,
 * encodes that into a string in memory and hands the string to writeWholeFile, so a failed
 * encoding never reaches the disk. saveOffscreenShot ends in the same path, after drawing the
 * scene with a software renderer on a surface of its own.
 */
#include "platform/sdl/Screenshot.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <ctime>
#include <string>

namespace engine {

namespace {

// An SDL stream that appends what is written to a string, so that a PNG is encoded in memory
// and then written to disk whole.
SDL_RWops* stringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        return nullptr;
    }
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Bytes only go to the end, so the position reported is the size whatever offset is asked for;
    // the encoder must write front to back.
    rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return SDL_RWsize(self); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL_RWwrite counts objects, not bytes: 4 objects of 10 bytes append 40 bytes and return
        // 4.
        return count;
    };
    // Frees only the stream; the string belongs to the caller and must outlive it.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

} // namespace

bool encodePng(SDL_Surface* surface, std::string& png, std::string& error) {
    png.clear();
    SDL_RWops* out = stringWriter(png);
    // The 0 keeps IMG_SavePNG_RW from closing the stream, so the close below is the only one, on
    // success and failure alike.
    const bool encoded = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    if (out) {
        SDL_RWclose(out);
    }
    if (!encoded) {
        error = SDL_GetError();
    }
    return encoded;
}

SDL_Surface* readTarget(SDL_Renderer* renderer, std::string& error) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Three bytes a pixel: a shot is opaque whatever alpha the back buffer holds.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    // Rows may be padded, so the surface's own pitch is passed: 5 pixels take 15 bytes in a
    // 16-byte row.
    if (shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                     shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        shot = nullptr;
    }
    if (!shot) {
        error = SDL_GetError();
    }
    return shot;
}

bool savePng(SDL_Renderer* renderer, const std::filesystem::path& file, ExistingFile existing) {
    std::string error;
    SDL_Surface* shot = readTarget(renderer, error);
    if (!shot) {
        log::error("cannot take a screenshot for " + file.string() + ": " + error);
        return false;
    }
    std::string png;
    const bool encoded = encodePng(shot, png, error);
    SDL_FreeSurface(shot);
    if (!encoded || !writeWholeFile(file, png, error, existing)) {
        log::error("cannot write the screenshot " + file.string() + ": " + error);
        return false;
    }
    return true;
}

std::filesystem::path screenshotName(const std::filesystem::path& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "wardrobe-%Y%m%d-%H%M%S", &local);
    std::filesystem::path name = folder / (std::string(stamp) + ".png");
    // With the plain name and -2 taken, the loop stops at -3; it goes no further than -999.
    for (int n = 2; std::filesystem::exists(name) && n < 1000; ++n) {
        name = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    }
    return name;
}

bool saveOffscreenShot(const Engine& engine, const std::filesystem::path& file) {
    const Vec2 size = engine.viewport().windowSize;
    OffscreenCanvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!canvas.ok()) {
        return false;
    }
    // Declared after the canvas so that the cache is destroyed first: its textures belong to the
    // canvas's renderer.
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
    // Still null when the surface failed, so one test covers both steps.
    if (!renderer_) {
        log::error(std::string("cannot make an offscreen canvas: ") + SDL_GetError());
    }
}

OffscreenCanvas::~OffscreenCanvas() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    SDL_FreeSurface(surface_);
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file) const {
    return renderer_ && engine::savePng(renderer_, file, ExistingFile::Replace);
}

} // namespace engine
