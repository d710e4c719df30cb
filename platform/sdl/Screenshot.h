// Screenshots: what a renderer has drawn, written to a PNG file, and an offscreen canvas (a
// surface with SDL's software renderer) on which a scene is drawn without any display.
#pragma once

#include "platform/core/WholeFile.h"

#include <ctime>
#include <filesystem>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Engine;

// Writes the renderer's current target (all of it) to a PNG file, whole (writeWholeFile: a
// failed write leaves an existing file as it was); false and an error line naming the file when
// it cannot. `shot`, F12 and the scenario screenshot step all write through this.
bool savePng(SDL_Renderer* renderer, const std::filesystem::path& file,
             ExistingFile existing = ExistingFile::Replace);

// Encodes a surface as PNG bytes; false and SDL's reason when it cannot.
bool encodePng(SDL_Surface* surface, std::string& png, std::string& error);

// Reads the renderer's current target (all of it) into a new opaque RGB24 surface; null and
// SDL's reason when it cannot. The caller frees it.
SDL_Surface* readTarget(SDL_Renderer* renderer, std::string& error);

// The name of a new F12 screenshot taken at `when` in a folder: wardrobe-YYYYMMDD-HHMMSS.png,
// with -2, -3, ... added while that name is taken (several shots in one second).
std::filesystem::path screenshotName(const std::filesystem::path& folder, std::time_t when);

// Draws the engine's scene as it stands now on an offscreen canvas the size of the engine's
// window (its viewport), with the software renderer and no display, and writes it to a PNG
// file; false and an error line when it cannot. Sprites are rasterised afresh for the shot.
bool saveOffscreenShot(const Engine& engine, const std::filesystem::path& file);

class OffscreenCanvas {
  public:
    // A w x h pixel surface with a software renderer on it; check ok().
    OffscreenCanvas(int w, int h);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // True when the surface and its renderer were made.
    bool ok() const { return renderer_ != nullptr; }

    // The software renderer that draws on the surface.
    SDL_Renderer* renderer() const { return renderer_; }

    // The pixels drawn so far.
    SDL_Surface* surface() const { return surface_; }

    // Writes the pixels to a PNG file; false and an error line when it cannot.
    bool savePng(const std::filesystem::path& file) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace engine
