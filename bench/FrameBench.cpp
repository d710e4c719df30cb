// Frame time in the software renderer of a made-up busy scene (300 sprites, two particle
// effects): the whole frame, the draw alone and the walk that builds the quads. Every shipped
// scene's frame time is wardrobe_frames' figure (bench/FrameTimes.cpp).
#include "bench/BenchScene.h"
#include "game/GameScripts.h"
#include "platform/core/Camera.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/systems/StandardSystems.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace bench {

namespace {

const char* const kSprites[] = {"character/dress3", "ui/panel", "ui/confirm", "thumbs/hair2",
                                "bg/dressup"};

} // namespace

void buildBusyScene(engine::Engine& engine) {
    std::vector<std::unique_ptr<engine::SceneObject>> roots;
    auto camera = std::make_unique<engine::SceneObject>("Camera");
    camera->addPart<engine::Camera>().main = true;
    roots.push_back(std::move(camera));
    int n = 0;
    for (int g = 0; g < 30; ++g) {
        auto group = std::make_unique<engine::SceneObject>("Group" + std::to_string(g));
        group->transform.position = {static_cast<float>((g % 5) * 140 - 280),
                                     static_cast<float>((g / 5) * 210 - 525)};
        for (int i = 0; i < 10; ++i, ++n) {
            engine::SceneObject& s = group->addChild("Sprite" + std::to_string(i));
            const float side = static_cast<float>(50 + (n * 37) % 151);
            s.transform.position = {static_cast<float>((n * 53) % 120 - 60),
                                    static_cast<float>((n * 71) % 160 - 80)};
            s.transform.size = {side, side * (n % 3 == 0 ? 1.0f : 0.75f)};
            s.transform.rotation = n % 10 == 3 ? static_cast<float>((n * 13) % 40 - 20) : 0;
            s.transform.alpha = n % 7 == 0 ? 0.5f : 1;
            s.sprite = kSprites[n % 5];
        }
        roots.push_back(std::move(group));
    }
    for (const char* name : {"BurstA", "BurstB"}) {
        auto burst = std::make_unique<engine::SceneObject>(name);
        burst->transform.position =
            name[5] == 'A' ? engine::Vec2{-150, 200} : engine::Vec2{150, -200};
        engine::ParticleSettings& p = burst->addPart<engine::ParticleEffect>().settings;
        p.burst = 60;
        p.rate = 120;
        p.duration = 0; // keeps emitting
        p.lifetime = 1;
        p.sprite = "fx/star";
        p.startSize = 40;
        p.endSize = 10;
        roots.push_back(std::move(burst));
    }
    engine.setScene("Busy", std::move(roots));
    engine.find("BurstA")->part<engine::ParticleEffect>()->play();
    engine.find("BurstB")->part<engine::ParticleEffect>()->play();
}

std::size_t liveParticles(const engine::Engine& engine) {
    std::size_t n = 0;
    for (const engine::SceneObject* o : engine.objectsInOrder()) {
        const auto* effect = o->part<engine::ParticleEffect>();
        n += effect ? effect->liveParticles().size() : 0;
    }
    return n;
}

namespace {

// The busy scene on a 720 x 1280 software canvas, its sprites rasterised and its particles
// at their steady count.
struct BusyFrame {
    BusyFrame()
        : game(::game::gameScripts(), engine::AssetPaths::installed(), engine::standardSystems()),
          canvas(720, 1280), sprites(canvas.renderer(), game.assets()),
          renderer(canvas.renderer(), sprites) {
        buildBusyScene(game);
        for (int i = 0; i < 90; ++i) {
            game.runFrame(1.0f / 60);
        }
        renderer.draw(game);
    }
    engine::Engine game;
    engine::OffscreenCanvas canvas;
    engine::SpriteCache sprites;
    engine::SceneRenderer renderer;
};

BusyFrame& busy() {
    static std::unique_ptr<BusyFrame> frame;
    if (!frame) {
        frame = std::make_unique<BusyFrame>();
        atRelease([] { frame.reset(); });
    }
    return *frame;
}

void counters(benchmark::State& state, std::size_t quads) {
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["particles"] = static_cast<double>(liveParticles(busy().game));
}

// Our renderer: walks the scene, builds the frame's quads and draws them.
void BM_SceneFrameDraw(benchmark::State& state) {
    BusyFrame& f = busy();
    for (auto _ : state) {
        f.renderer.draw(f.game);
        SDL_RenderFlush(f.canvas.renderer());
    }
    counters(state, f.renderer.lastFrame().size());
}

// Walking the scene into the frame's quads, without drawing them.
void BM_ScenePrepare(benchmark::State& state) {
    BusyFrame& f = busy();
    for (auto _ : state) {
        f.renderer.prepare(f.game);
        benchmark::DoNotOptimize(f.renderer.lastFrame().data());
    }
    counters(state, f.renderer.lastFrame().size());
}

// A whole frame of the game: input, scripts, particles moving on, then the draw.
void BM_SceneFrameFull(benchmark::State& state) {
    BusyFrame& f = busy();
    f.game.addSystem(f.renderer);
    for (auto _ : state) {
        f.game.runFrame(1.0f / 60);
        SDL_RenderFlush(f.canvas.renderer());
    }
    f.game.removeSystem(f.renderer);
    counters(state, f.renderer.lastFrame().size());
}

} // namespace

// bench/run interleaves the repetitions at random, so machine load falls on all three alike.
BENCHMARK(BM_SceneFrameDraw)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(25)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ScenePrepare)->Unit(benchmark::kMicrosecond)->Repetitions(25)->ReportAggregatesOnly();
BENCHMARK(BM_SceneFrameFull)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(25)
    ->ReportAggregatesOnly();

} // namespace bench
