// Index:
//   opening the window (display check, size, renderer)
//   the frame loop
#include "platform/sdl/GameWindow.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/AppLifecycle.h"
#include "platform/sdl/PointerInput.h"
#include "platform/sdl/RenderReset.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/SystemBrowser.h"
#include "platform/ui/ButtonInput.h"
#include "platform/ui/Links.h"

#include <SDL.h>
#include <algorithm>
#include <ctime>

namespace engine {

namespace {

// ---- opening the window ---------------------------------------------------------------------

// A portrait window as tall as most of the usable screen, in design space's proportions.
SDL_Point startSize() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) {
        return {450, 800};
    }
    int h = usable.h * 9 / 10;
    int w = h * 9 / 16;
    if (w > usable.w * 9 / 10) {
        w = usable.w * 9 / 10;
        h = w * 16 / 9;
    }
    return {std::max(w, 180), std::max(h, 320)};
}

// Seconds between two frames at the display's refresh rate (60 Hz when it does not say).
double framePeriod(SDL_Window* window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return 1.0 / mode.refresh_rate;
    }
    return 1.0 / 60;
}

double secondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, std::string& whyNot,
                                             const WindowOptions& options) {
    // On Android the back button then comes as the key SDLK_AC_BACK instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("no display could be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "dummy" || driver == "offscreen") && !options.invisibleAllowed) {
        // These drivers "open" windows that nobody can see.
        whyNot = "no display could be opened (SDL video driver \"" + driver + "\" shows nothing)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const SDL_Point size = options.width > 0 && options.height > 0
                               ? SDL_Point{options.width, options.height}
                               : startSize();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        whyNot = std::string("no window could be opened (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        whyNot = std::string("no renderer could be made (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<GameWindow>(new GameWindow(window, renderer));
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {}

GameWindow::~GameWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string GameWindow::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
}

// ---- the frame loop -------------------------------------------------------------------------

void GameWindow::run(Engine& engine, AudioPause audio, std::uint64_t frameLimit) {
    SpriteCache sprites(renderer_, engine.assets());
    SceneRenderer scene(renderer_, sprites);
    engine.addSystem(scene);
    useSystemBrowser();
    PointerInput pointerInput;
    AppLifecycle lifecycle(std::move(audio));
    const double period = framePeriod(window_);
    log::info("wardrobe: window open, renderer \"" + rendererName() + "\"");

    Vec2 output;
    Vec2 window;
    // The letterbox follows the window: design space fitted into the renderer's pixels.
    auto measure = [&] {
        int ow = 0;
        int oh = 0;
        int ww = 0;
        int wh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        SDL_GetWindowSize(window_, &ww, &wh);
        output = {static_cast<float>(ow), static_cast<float>(oh)};
        window = {static_cast<float>(ww), static_cast<float>(wh)};
        if (ow > 0 && oh > 0 && !(engine.viewport().windowSize == output)) {
            engine.viewport() = Viewport::fit(output);
        }
    };
    measure();

    Uint64 last = SDL_GetPerformanceCounter();
    std::uint64_t presented = 0;
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                running = false;
            } else if (lifecycle.handle(event)) {
            } else if (handleRenderReset(event, sprites)) {
            } else if (pointerInput.handle(event, engine.pointer(), output, window)) {
            } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 &&
                       !event.key.repeat) {
                requestScreenshot(screenshotName("", std::time(nullptr)));
            } else if (event.type == SDL_KEYDOWN && !event.key.repeat &&
                       (event.key.keysym.sym == SDLK_ESCAPE ||
                        event.key.keysym.sym == SDLK_AC_BACK)) {
                // The scene's home button takes the back key. Where there is none, the phone's
                // back button leaves the game as it leaves any app; Escape then does nothing.
                if (ButtonInput::backButton(engine)) {
                    engine.pressBack();
                } else if (event.key.keysym.sym == SDLK_AC_BACK) {
                    running = false;
                }
            } else if (event.type == SDL_WINDOWEVENT) {
                measure();
            }
        }
        if (!running) {
            break;
        }
        if (!lifecycle.runsFrames()) {
            // Nothing to show: sleep until something happens, and let no time pass.
            SDL_WaitEventTimeout(nullptr, 250);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        measure();
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        // A long stall (a breakpoint, a dragged window) is one slow frame, not a jump.
        const double dt = std::min(secondsSince(last), 0.1);
        last = frameStart;
        engine.runFrame(static_cast<float>(dt));
        if (screenshot_) {
            // Keep: a name taken since it was chosen is never written over.
            if (savePng(renderer_, *screenshot_, ExistingFile::Keep)) {
                log::info("wardrobe: screenshot written to " + screenshot_->string());
            }
            screenshot_.reset();
        }
        SDL_RenderPresent(renderer_);
        if (++presented == 1) {
            // bench/run times a cold start up to this line.
            log::info("wardrobe: first frame presented");
        }
        if (frameLimit != 0 && presented >= frameLimit) {
            break;
        }
        // With vsync presenting waited for the display already; otherwise sleep to the next
        // frame rather than spin.
        const double spare = period - secondsSince(frameStart);
        if (spare > 0.001) {
            SDL_Delay(static_cast<Uint32>(spare * 1000));
        }
    }
    engine.removeSystem(scene);
    setLinkOpener(nullptr);
}

} // namespace engine
