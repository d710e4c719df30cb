// The game on a screen: a resizable portrait window (design space 720 x 1280, letterboxed),
// an SDL renderer (accelerated where available, software otherwise) with vsync, and the frame
// loop. The loop runs at the display's rate and sleeps until the next frame when presenting
// did not wait for the display, so it never spins; in the background it runs no frames and
// sleeps on the event queue. F12 writes the current frame to a PNG file.
#pragma once

#include "platform/sdl/AppLifecycle.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Engine;

class GameWindow {
  public:
    // Opens the window; null with the reason in whyNot when there is no display to show it on
    // (SDL's dummy and offscreen video drivers count as none: the game never runs invisibly).
    static std::unique_ptr<GameWindow> open(const std::string& title, std::string& whyNot);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs frames of the engine's scene until the window is closed; life-cycle events pause
    // and resume the sound through `audio` (empty: no sound).
    void run(Engine& engine, AudioPause audio);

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
