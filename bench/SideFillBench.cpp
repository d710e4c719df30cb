// What the room beside design space costs in a landscape window: the frame of a shipped level
// drawn by our renderer on a 1280 x 720 software canvas (design space 405 x 720 in the middle,
// the backdrop drawn again at both sides) against the same frame on a 405 x 720 canvas (the
// same design space at the same scale, no sides). The difference is the side fill.
#include "game/GameScripts.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/systems/StandardSystems.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <memory>

namespace bench {
namespace {

struct LevelFrame {
    LevelFrame(int w, int h)
        : game(::game::gameScripts(), engine::AssetPaths::installed(), engine::standardSystems()),
          canvas(w, h), sprites(canvas.renderer(), game.assets()),
          renderer(canvas.renderer(), sprites) {
        game.viewport() = engine::Viewport::fit({static_cast<float>(w), static_cast<float>(h)});
        game.loadSceneNow("Level6");
        game.addSystem(renderer);
        for (int i = 0; i < 120; ++i) { // the entry curtain up, every sprite drawn
            game.runFrame(1.0f / 60);
        }
        game.removeSystem(renderer);
        renderer.draw(game);
    }
    engine::Engine game;
    engine::OffscreenCanvas canvas;
    engine::SpriteCache sprites;
    engine::SceneRenderer renderer;
};

void drawFrames(benchmark::State& state, int w, int h) {
    LevelFrame f(w, h);
    for (auto _ : state) {
        f.renderer.draw(f.game);
        SDL_RenderFlush(f.canvas.renderer());
    }
}

void BM_LevelFrameLandscape(benchmark::State& state) {
    drawFrames(state, 1280, 720);
}

void BM_LevelFrameNoSides(benchmark::State& state) {
    drawFrames(state, 405, 720);
}

} // namespace

BENCHMARK(BM_LevelFrameLandscape)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly();
BENCHMARK(BM_LevelFrameNoSides)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly();

} // namespace bench
