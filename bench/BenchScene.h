// What the benchmarks share: the game's registry, the shipped scenes, the 300-sprite scene with
// two particle effects that the frame benchmark draws, and a game set up as `wardrobe play`
// runs it but drawing on an offscreen canvas.
#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpriteCache.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// The name of every scene file under assets/scenes/, sorted.
std::vector<std::string> shippedScenes();

// 300 sprites of the game's art in 30 groups of 10 (sizes 50..200 design pixels, a tenth of them
// turned, some half transparent), and two star effects that keep emitting.
void buildBusyScene(engine::Engine& engine);

// Benchmarks made for every shipped scene (bench/BenchMain.cpp registers them before running):
// the scene switch with sprites cached and uncached, and the game logic of a frame.
void registerSceneSwitchBenchmarks();
// The first visits of one play-through, in the player's order, drawing ahead.
void registerPlayThroughBenchmark();
void registerLogicBenchmarks();
// Every scene's sprites drawn a step at a time at the phone's pixels, as the browser draws ahead.
void registerSliceStepBenchmarks();

// Games that benchmarks keep between their runs must go before main returns, while the
// process-wide services their scripts call are still there: each keeper registers how to let
// its games go, and main calls releaseGames() at its end.
void atRelease(std::function<void()> release);
void releaseGames();

// The live particles of every effect in the scene.
std::size_t liveParticles(const engine::Engine& engine);

// Stands in for the audio device: the audio system keeps its voices in line with the scene but
// mixes nothing on the main thread, as with a device that mixes on its own thread.
class SilentOutput : public engine::AudioOutput {
  public:
    void lock() override {}
    void unlock() override {}
};

// The game as `wardrobe play` runs it (frame systems, audio, the scene renderer with its
// sprite cache), drawing on a 720 x 1280 software canvas instead of a window. `draws` false
// leaves the renderer out of the frame (game logic alone).
struct OffscreenGame {
    explicit OffscreenGame(bool draws = true);
    ~OffscreenGame();
    OffscreenGame(const OffscreenGame&) = delete;
    OffscreenGame& operator=(const OffscreenGame&) = delete;

    // Loads a scene at once; false (problems logged) when it cannot be loaded.
    bool load(const std::string& scene);

    // Runs n frames of 1/60 s, each drawn (when drawing) and flushed to the canvas.
    void frames(int n);

    // Runs n frames as frames() does, each started 1/60 s after the one before (as a 60 Hz
    // display paces them), so that work on other threads (drawing ahead) gets that time.
    // Returns the longest of them, in milliseconds.
    double pacedFrames(int n);

    engine::Engine game;
    engine::OffscreenCanvas canvas;
    engine::SpriteCache sprites;
    engine::SceneRenderer renderer;
    SilentOutput output;
    engine::AudioSystem audio;
    bool draws;
};

} // namespace bench
