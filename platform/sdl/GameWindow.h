// The game on a screen: a resizable portrait window (design space 720 x 1280, letterboxed),
// an SDL renderer (accelerated where available, software otherwise) with vsync, and the frame
// loop. The loop runs at the display's rate and sleeps until the next frame when presenting
// did not wait for the display, so it never spins; in the background it runs no frames and
// sleeps on the event queue. After a render-device reset the sprites are made again
// (RenderReset.h). F12 writes the current frame to a PNG file.
//
// A bounded run (a frame limit, see WindowOptions) may also open on SDL's dummy or offscreen
// video driver, where the software renderer draws into a window nobody sees: that is how cold
// starts and memory are measured without a display.
#pragma once

#include "platform/sdl/AppLifecycle.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Engine;

struct WindowOptions {
    int width = 0;  // window units; 0 (with height 0): most of the usable screen
    int height = 0; //
    // Accept SDL's dummy and offscreen video drivers (only for runs with a frame limit).
    bool invisibleAllowed = false;
};

class GameWindow {
  public:
    // Opens the window; null with the reason in whyNot when there is no display to show it on
    // (SDL's dummy and offscreen video drivers count as none unless the options allow them:
    // the game never plays invisibly).
    static std::unique_ptr<GameWindow> open(const std::string& title, std::string& whyNot,
                                            const WindowOptions& options = {});
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs frames of the engine's scene until the window is closed, or until frameLimit frames
    // have been presented (0: no limit); life-cycle events pause and resume the sound through
    // `audio` (empty: no sound).
    void run(Engine& engine, AudioPause audio, std::uint64_t frameLimit = 0);

    // Writes the next frame drawn to a PNG file (once it is drawn, before it is shown).
    void requestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }

    // The SDL renderer's name ("opengl", "software", ...).
    std::string rendererName() const;

  private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::optional<std::filesystem::path> screenshot_;
};

} // namespace engine
