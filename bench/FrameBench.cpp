// Frame time in the software renderer: our scene renderer drawing a busy scene (300 sprites,
// two particle effects), and every shipped scene, against a plain SDL loop that draws the same
// textures, with the same rectangles, angles and alpha, in the same order, in the same process.
#include "bench/BenchScene.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpriteCache.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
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
    camera->camera = std::make_unique<engine::Camera>();
    camera->camera->main = true;
    camera->camera->owner = camera.get();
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
        burst->particles = std::make_unique<engine::ParticleEffect>();
        burst->particles->owner = burst.get();
        engine::ParticleSettings& p = burst->particles->settings;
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
    engine.find("BurstA")->particles->play();
    engine.find("BurstB")->particles->play();
}

std::size_t liveParticles(const engine::Engine& engine) {
    std::size_t n = 0;
    for (const engine::SceneObject* o : engine.objectsInOrder()) {
        n += o->particles ? o->particles->liveParticles().size() : 0;
    }
    return n;
}

namespace {

// The busy scene on a 720 x 1280 software canvas, its sprites rasterised and its particles
// at their steady count.
struct BusyFrame {
    BusyFrame()
        : game(gameRegistry(), engine::AssetPaths::installed()), canvas(720, 1280),
          sprites(canvas.renderer(), game.assets()), renderer(canvas.renderer(), sprites) {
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

// What our renderer adds to the plain loop: walking the scene into the frame's quads.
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

// The baseline: a plain SDL program with the quads in an array, drawn as our renderer draws
// them (clear, the stage, the clip, then each texture with its blend mode, colour and alpha).
struct PlainQuad {
    SDL_Texture* texture;
    SDL_FRect rect;
    double angle;
    Uint8 alpha;
    Uint8 shade;
    SDL_BlendMode blend;
};

void plainSdlFrame(SDL_Renderer* r, const std::vector<PlainQuad>& quads) {
    const SDL_Rect stage{0, 0, 720, 1280};
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 28, 22, 38, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 250, 242, 246, 255);
    SDL_RenderFillRect(r, &stage);
    SDL_RenderSetClipRect(r, &stage);
    for (const PlainQuad& q : quads) {
        SDL_SetTextureBlendMode(q.texture, q.blend);
        SDL_SetTextureColorMod(q.texture, q.shade, q.shade, q.shade);
        SDL_SetTextureAlphaMod(q.texture, q.alpha);
        if (q.angle == 0) {
            SDL_RenderCopyF(r, q.texture, nullptr, &q.rect);
        } else {
            SDL_RenderCopyExF(r, q.texture, nullptr, &q.rect, q.angle, nullptr, SDL_FLIP_NONE);
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderFlush(r);
}

// The plain program's own copy of a frame's quads.
std::vector<PlainQuad> plainQuads(const std::vector<engine::DrawCall>& frame) {
    std::vector<PlainQuad> quads;
    for (const engine::DrawCall& c : frame) {
        quads.push_back({c.texture, c.rect, c.angle, c.alpha, c.shade, c.blend});
    }
    return quads;
}

void plainSdlLoop(benchmark::State& state, SDL_Renderer* r,
                  const std::vector<engine::DrawCall>& frame) {
    const std::vector<PlainQuad> quads = plainQuads(frame);
    for (auto _ : state) {
        plainSdlFrame(r, quads);
    }
}

void BM_PlainSdlDraw(benchmark::State& state) {
    BusyFrame& f = busy();
    plainSdlLoop(state, f.canvas.renderer(), f.renderer.lastFrame());
    counters(state, f.renderer.lastFrame().size());
}

// A shipped scene after 1.5 s of play (its entry animations settled), drawn by our renderer
// and by the plain loop from the same quads: one pair of benchmarks per scene.
struct SceneFrame {
    explicit SceneFrame(const std::string& scene) : game(false) {
        loaded = game.load(scene);
        game.frames(90);
        game.renderer.draw(game.game);
    }
    OffscreenGame game;
    bool loaded = false;
};

SceneFrame& sceneFrame(const std::string& scene) {
    static std::map<std::string, std::unique_ptr<SceneFrame>> frames;
    if (frames.empty()) {
        atRelease([] { frames.clear(); });
    }
    auto& f = frames[scene];
    if (!f) {
        f = std::make_unique<SceneFrame>(scene);
    }
    return *f;
}

// Our renderer and the plain loop draw a frame by turns, one each per iteration, each timed
// on its own clock: whatever else the machine does falls on both alike. The time reported is
// ours; the counters hold both means and their ratio.
void framePair(benchmark::State& state, engine::SceneRenderer& renderer, const engine::Engine& game,
               SDL_Renderer* r) {
    renderer.draw(game);
    const std::vector<PlainQuad> quads = plainQuads(renderer.lastFrame());
    using Clock = std::chrono::steady_clock;
    double ours = 0;
    double plain = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        renderer.draw(game);
        SDL_RenderFlush(r);
        const auto t1 = Clock::now();
        plainSdlFrame(r, quads);
        const auto t2 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = n > 0 ? ours / n * 1e6 : 0;
    state.counters["plain_us"] = n > 0 ? plain / n * 1e6 : 0;
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
    state.counters["quads"] = static_cast<double>(quads.size());
}

void sceneFramePair(benchmark::State& state, const std::string& scene) {
    SceneFrame& f = sceneFrame(scene);
    if (!f.loaded) {
        state.SkipWithError("the scene cannot be loaded");
        return;
    }
    framePair(state, f.game.renderer, f.game.game, f.game.canvas.renderer());
}

void BM_FramePairBusy(benchmark::State& state) {
    BusyFrame& f = busy();
    framePair(state, f.renderer, f.game, f.canvas.renderer());
}

} // namespace

void registerSceneFrameBenchmarks() {
    for (const std::string& scene : shippedScenes()) {
        benchmark::RegisterBenchmark(("BM_FramePair/" + scene).c_str(), sceneFramePair, scene)
            ->Unit(benchmark::kMicrosecond)
            ->UseManualTime()
            ->MinTime(0.1)
            ->Repetitions(15)
            ->ReportAggregatesOnly();
    }
}

// bench/run interleaves the repetitions at random, so machine load falls on all three alike.
BENCHMARK(BM_PlainSdlDraw)->Unit(benchmark::kMicrosecond)->Repetitions(25)->ReportAggregatesOnly();
BENCHMARK(BM_SceneFrameDraw)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(25)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ScenePrepare)->Unit(benchmark::kMicrosecond)->Repetitions(25)->ReportAggregatesOnly();
BENCHMARK(BM_FramePairBusy)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly();
BENCHMARK(BM_SceneFrameFull)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(25)
    ->ReportAggregatesOnly();

} // namespace bench
