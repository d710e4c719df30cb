// The browser benchmark's floor (bench/web.mjs): the least a frame of the game can cost on the
// same page, toolchain, SDL and canvas. Each frame draws one opaque texture over the whole
// canvas at its real pixels, or with `--layers N` that one and N - 1 half-transparent ones
// blended over it, and presents. Headless Chromium draws WebGL on the processor, so the
// game's frame intervals are judged against this page's, measured in the same run.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <emscripten.h>
#include <vector>

namespace {

struct Floor {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> layers;
    int frames = 0;
};

// A texture of the canvas's size with a few bands of colour, opaque or half transparent.
SDL_Texture* makeLayer(SDL_Renderer* renderer, int w, int h, Uint8 alpha, int seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        return nullptr;
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            row[4 * x + 0] = static_cast<Uint8>((x + seed * 40) & 0xff);
            row[4 * x + 1] = static_cast<Uint8>((y / 4 + seed * 70) & 0xff);
            row[4 * x + 2] = static_cast<Uint8>(((x ^ y) + seed * 25) & 0xff);
            row[4 * x + 3] = alpha;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return t;
}

void frame(void* arg) {
    auto* floor = static_cast<Floor*>(arg);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_RenderClear(floor->renderer);
    for (SDL_Texture* t : floor->layers) {
        SDL_RenderCopy(floor->renderer, t, nullptr, nullptr);
    }
    SDL_RenderPresent(floor->renderer);
    if (++floor->frames == 1) {
        std::puts("floor: first frame presented");
    }
}

} // namespace

int main(int argc, char** argv) {
    int layers = 1;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--layers") == 0) {
            layers = std::atoi(argv[i + 1]);
        }
    }
    if (layers < 1 || layers > 64) {
        std::fprintf(stderr, "floor: --layers takes 1 to 64\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    static Floor floor;
    // As the game opens its window in a browser: SDL follows the canvas's style size, at the
    // device's pixel ratio.
    floor.window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    floor.renderer = floor.window
                         ? SDL_CreateRenderer(floor.window, -1,
                                              SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                         : nullptr;
    if (!floor.renderer) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(floor.renderer, &w, &h);
    for (int i = 0; i < layers; ++i) {
        SDL_Texture* t = makeLayer(floor.renderer, w, h, i == 0 ? 255 : 128, i);
        if (!t) {
            std::fprintf(stderr, "floor: %s\n", SDL_GetError());
            return 1;
        }
        floor.layers.push_back(t);
    }
    std::printf("floor: %d layers of %d x %d\n", layers, w, h);
    emscripten_set_main_loop_arg(frame, &floor, 0, true);
    return 0;
}
