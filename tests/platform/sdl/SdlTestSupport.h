// What the SDL back end's tests share: their own small art folder, a scene drawn on an
// offscreen canvas of design size with SDL's software renderer (no display needed), and the
// colours of a written PNG. The content suite draws the shipped scenes with it too.
#pragma once

#include "platform/sdl/GameWindow.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpriteCache.h"
#include "tests/support/platform/TestEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace sdl_testing {

// tests/platform/sdl/assets: art/test/square.svg (100 x 100), wide.svg (200 x 100),
// broken.svg (not SVG at all) and red.png (4 x 2).
inline engine::AssetPaths sdlTestAssets() {
    return {std::filesystem::path(WARDROBE_TEST_SOURCES) / "platform/sdl/assets",
            engine::AssetPaths::installed().sounds};
}

// A test engine (Game: TestEngine, or the game suites' TestGame) drawn on a 720 x 1280
// offscreen canvas; the arguments are the engine's.
template <class Game> struct Offscreen {
    template <class... GameArguments>
    explicit Offscreen(GameArguments&&... arguments)
        : game(std::forward<GameArguments>(arguments)...), canvas(720, 1280),
          sprites(canvas.renderer(), game.engine().assets()), renderer(canvas.renderer(), sprites) {
    }

    // The pixel at a canvas point, as 0xRRGGBB.
    Uint32 pixel(int x, int y) const {
        SDL_Surface* s = canvas.surface();
        const Uint32 value = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        SDL_GetRGB(value, s->format, &r, &g, &b);
        return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
    }

    Game game;
    engine::OffscreenCanvas canvas;
    engine::SpriteCache sprites;
    engine::SceneRenderer renderer;
};

// An engine without script classes on the test art, drawn offscreen.
struct OffscreenGame : Offscreen<testing_support::TestEngine> {
    explicit OffscreenGame(engine::AssetPaths assets = sdlTestAssets())
        : Offscreen(testing_support::emptyRegistry(), std::move(assets)) {}
};

// A 360 x 640 game window for a bounded run, which the dummy video driver allows; null with
// the reason in whyNot when it cannot be opened.
inline std::unique_ptr<engine::GameWindow> boundedWindow(std::string& whyNot) {
    engine::WindowOptions options;
    options.width = 360;
    options.height = 640;
    options.invisibleAllowed = true;
    return engine::GameWindow::open("Wardrobe", whyNot, options);
}

// The distinct colours of a PNG file, sampled every 4 pixels, and its size.
struct Picture {
    int w = 0;
    int h = 0;
    std::set<Uint32> colours;
};

inline Picture readPng(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << file << ": " << SDL_GetError();
        return p;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; y += 4) {
        for (int x = 0; x < s->w; x += 4) {
            p.colours.insert(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
        }
    }
    SDL_FreeSurface(s);
    return p;
}

// The size of a texture in pixels.
inline SDL_Point textureSize(SDL_Texture* texture) {
    SDL_Point size{0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

} // namespace sdl_testing
