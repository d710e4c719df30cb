// wardrobe_frames: the frame time a player sees in every shipped scene, against the 60 Hz
// budget and against a floor measured in the same run.
//
//   wardrobe_frames [--renderer software|accelerated] [--rounds N] [--frames N]
//                   [--scene NAME] [--sdl-scaling]
//
// For each scene and round: the scene is loaded (its sprites were rasterised by an untimed
// first visit), then its first 5 s of play are run as 300 frames of 1/60 s, animations and
// particles running. Each frame is timed from the start of Engine::runFrame (logic and draw)
// until the renderer has finished it: SDL_RenderFlush for the software renderer (which draws
// on the CPU as commands are flushed), and for the accelerated one a one-pixel read back,
// which waits for the GPU, then SDL_RenderPresent. Right after each frame the floor frame is
// timed the same way: one full-screen opaque texture copied, the least any frame of this
// renderer costs (clearing and filling the window). Both are reported as medians and 95th
// percentiles over all frames of all rounds.
//
// "software" draws on a 720 x 1280 surface with SDL's software renderer (no display needed);
// "accelerated" opens a 720 x 1280 window with SDL's default accelerated renderer (OpenGL
// through Mesa under Xvfb here: `xvfb-run -s "-screen 0 800x1400x24" wardrobe_frames
// --renderer accelerated`). Budgets: 16.7 ms software, 8.3 ms accelerated. --sdl-scaling
// leaves scaled and turned quads to SDL's software renderer (see QuadResampler.h), as before.
#include "bench/BenchScene.h"
#include "game/GameScripts.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryPolicy.h"
#include "platform/services/GameSettings.h"
#include "platform/systems/StandardSystems.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int framesPerRound = 300; // the first 5 s at 60 Hz (--frames changes it, e.g. for callgrind)
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The value below which the given share of the (sorted) samples lie.
double percentile(std::vector<double> v, double share) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(share * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// Where frames are drawn: an offscreen software surface or a window with an accelerated
// renderer.
class Target {
  public:
    explicit Target(bool accelerated) : accelerated_(accelerated) {
        if (!accelerated) {
            canvas_ = std::make_unique<engine::OffscreenCanvas>(kWidth, kHeight);
            renderer_ = canvas_->renderer();
            return;
        }
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window_ = SDL_CreateWindow("wardrobe_frames", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    }
    ~Target() {
        if (window_) {
            SDL_DestroyRenderer(renderer_);
            SDL_DestroyWindow(window_);
        }
    }
    SDL_Renderer* renderer() const { return renderer_; }

    // Waits until the frame drawn so far is finished (and shown, with a window).
    void finish() {
        SDL_RenderFlush(renderer_);
        if (accelerated_) {
            Uint32 pixel = 0;
            const SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
            SDL_RenderPresent(renderer_);
        }
    }

  private:
    bool accelerated_;
    std::unique_ptr<engine::OffscreenCanvas> canvas_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// One full-screen opaque texture, copied without blending: the floor of a frame.
class FloorFrame {
  public:
    explicit FloorFrame(SDL_Renderer* renderer) : renderer_(renderer) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     kWidth, kHeight);
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
        }
        SDL_UpdateTexture(texture_, nullptr, pixels.data(), kWidth * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    ~FloorFrame() { SDL_DestroyTexture(texture_); }
    void draw() { SDL_RenderCopy(renderer_, texture_, nullptr, nullptr); }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
};

// The game as `wardrobe play` runs it, drawing on the target.
struct Game {
    explicit Game(SDL_Renderer* r)
        : game(::game::gameScripts(), engine::AssetPaths::installed(), engine::standardSystems()),
          sprites(r, game.assets()), renderer(r, sprites), audio(game.assets()) {
        game.viewport() = engine::Viewport::fit(engine::kDesignSize);
        audio.setOutput(&output);
        game.addSystem(audio);
        game.addSystem(renderer);
    }
    ~Game() {
        game.removeSystem(renderer);
        game.removeSystem(audio);
    }
    engine::Engine game;
    engine::SpriteCache sprites;
    engine::SceneRenderer renderer;
    bench::SilentOutput output;
    engine::AudioSystem audio;
};

struct SceneTimes {
    std::vector<double> frame;
    std::vector<double> floor;
};

SceneTimes measure(Game& g, Target& target, FloorFrame& floor, const std::string& scene,
                   int rounds) {
    SceneTimes t;
    // The first visit rasterises the scene's sprites; it is the switch benchmark's figure.
    g.game.loadSceneNow(scene);
    g.game.runFrame(1.0f / 60);
    target.finish();
    for (int round = 0; round < rounds; ++round) {
        if (!g.game.loadSceneNow(scene).empty()) {
            break;
        }
        for (int i = 0; i < framesPerRound; ++i) {
            const auto t0 = Clock::now();
            g.game.runFrame(1.0f / 60);
            target.finish();
            const auto t1 = Clock::now();
            floor.draw();
            target.finish();
            const auto t2 = Clock::now();
            t.frame.push_back(ms(t1 - t0));
            t.floor.push_back(ms(t2 - t1));
        }
    }
    return t;
}

} // namespace

int main(int argc, char** argv) {
    engine::memory::returnLargeBlocksWhenFreed(); // as the game does
    bool accelerated = false;
    bool sdlScaling = false; // SDL scales and turns quads itself (the renderer before resampling)
    int rounds = 3;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--renderer" && i + 1 < argc) {
            accelerated = std::strcmp(argv[++i], "accelerated") == 0;
        } else if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--sdl-scaling") {
            sdlScaling = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            framesPerRound = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--scene" && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: wardrobe_frames [--renderer software|accelerated] "
                                 "[--rounds N] [--frames N] [--scene NAME] [--sdl-scaling]\n");
            return 2;
        }
    }
    engine::log::setEcho(false);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "wardrobe_frames: %s\n", SDL_GetError());
        return 1;
    }
    for (const auto& problem : engine::loadGameSettings(engine::AssetPaths::installed())) {
        std::fprintf(stderr, "wardrobe_frames: %s\n", problem.c_str());
    }
    int failed = 0;
    {
        Target target(accelerated);
        if (!target.renderer()) {
            std::fprintf(stderr, "wardrobe_frames: no renderer: %s\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(target.renderer(), &info);
        const double budget = accelerated ? 8.3 : 16.7;
        FloorFrame floor(target.renderer());
        Game g(target.renderer());
        if (sdlScaling) {
            g.renderer.setResampling(false);
        }
        std::printf("Frame time over each scene's first 5 s (%d rounds of %d frames), renderer "
                    "\"%s\", %d x %d, budget %.1f ms:\n",
                    rounds, framesPerRound, info.name, kWidth, kHeight, budget);
        std::printf("  %-8s %9s %9s %9s %9s  %s\n", "scene", "median", "p95", "floor", "x floor",
                    "verdict");
        for (const std::string& scene : bench::shippedScenes()) {
            if (!only.empty() && scene != only) {
                continue;
            }
            const SceneTimes t = measure(g, target, floor, scene, rounds);
            const double median = percentile(t.frame, 0.5);
            const double p95 = percentile(t.frame, 0.95);
            const double floorMedian = percentile(t.floor, 0.5);
            const bool met = p95 <= budget;
            failed += met ? 0 : 1;
            std::printf("  %-8s %6.2f ms %6.2f ms %6.2f ms %8.1fx  %s\n", scene.c_str(), median,
                        p95, floorMedian, floorMedian > 0 ? median / floorMedian : 0,
                        met ? "met" : "MISSED (p95 over budget)");
        }
    }
    bench::releaseGames();
    SDL_Quit();
    return failed == 0 ? 0 : 1;
}
