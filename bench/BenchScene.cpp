/*
 * Finds the scene files, holds the callbacks that let go of games kept between runs, and wires up
 * a game that needs no window. An OffscreenGame registers its audio and, if it draws, its renderer
 * with the engine; load() then puts a scene up and frames() steps it. pacedFrames() calls
 * frames(1) repeatedly and times each call.
 */
#include "bench/BenchScene.h"

#include "game/GameScripts.h"
#include "platform/systems/StandardSystems.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace bench {

std::vector<std::string> shippedScenes() {
    std::vector<std::string> names;
    const auto folder = engine::AssetPaths::installed().root / "scenes";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory iteration has no specified order; sorting keeps runs comparable.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void atRelease(std::function<void()> release) {
    releases().push_back(std::move(release));
}

void releaseGames() {
    for (auto& release : releases()) {
        release();
    }
    releases().clear();
}

OffscreenGame::OffscreenGame(bool draws)
    : game(::game::gameScripts(), engine::AssetPaths::installed(), engine::standardSystems()),
      canvas(static_cast<int>(engine::kDesignSize.x), static_cast<int>(engine::kDesignSize.y)),
      sprites(canvas.renderer(), game.assets()), renderer(canvas.renderer(), sprites),
      audio(game.assets()), draws(draws) {
    game.viewport() = engine::Viewport::fit(engine::kDesignSize);
    audio.setOutput(&output);
    game.addSystem(audio);
    if (draws) {
        game.addSystem(renderer);
    }
}

OffscreenGame::~OffscreenGame() {
    // The engine member outlives both systems, which are declared after it, so they are taken out
    // before they are destroyed.
    game.removeSystem(renderer);
    game.removeSystem(audio);
}

bool OffscreenGame::load(const std::string& scene) {
    return game.loadSceneNow(scene).empty();
}

void OffscreenGame::frames(int n) {
    for (int i = 0; i < n; ++i) {
        game.runFrame(1.0f / 60);
        if (draws) {
            // SDL may queue draw commands; flushing makes their cost fall inside this frame.
            SDL_RenderFlush(canvas.renderer());
        }
    }
}

double OffscreenGame::pacedFrames(int n) {
    double longest = 0;
    for (int i = 0; i < n; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frames(1);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        longest = std::max(longest, took.count());
        // The sleep is not in the measured time. After a 20 ms frame the deadline has passed, so
        // the next starts at once.
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    }
    return longest;
}

} // namespace bench
