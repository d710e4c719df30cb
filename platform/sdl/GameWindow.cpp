// Index:
//   opening the window (display check, size, renderer)
//   the frame loop
#include "platform/sdl/GameWindow.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/AppLifecycle.h"
#include "platform/sdl/PhotoCard.h"
#include "platform/sdl/PhotoDeveloper.h"
#include "platform/sdl/PointerInput.h"
#include "platform/sdl/RenderReset.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/SpriteScheduler.h"
#include "platform/sdl/StagePhoto.h"
#include "platform/sdl/SystemBrowser.h"
#include "platform/ui/ButtonInput.h"
#include "platform/ui/Links.h"
#include "platform/ui/PhotoRequest.h"

#include <SDL.h>
#include <algorithm>
#include <ctime>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

// ---- opening the window ---------------------------------------------------------------------

// A portrait window as tall as most of the usable screen, in design space's proportions.
SDL_Point startSize() {
#ifdef __EMSCRIPTEN__
    // The page's style sheet sizes the canvas to the browser's viewport; SDL follows the
    // style's size (and goes on following it) when the size asked for differs from it.
    return {1, 1};
#endif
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

#ifdef __EMSCRIPTEN__
namespace {

// In a browser, life-cycle events are taken note of the moment SDL hears of them, not only when
// the loop polls: the browser calls the loop no more while its page is hidden, yet the sound
// must pause now. Taking an event twice is harmless (the life-cycle keeps states, not
// counts). Only in the browser, where everything runs on the one thread: elsewhere SDL may
// push such events from another thread.
int SDLCALL watchLifecycle(void* lifecycle, SDL_Event* event) {
    static_cast<AppLifecycle*>(lifecycle)->handle(*event);
    return 0;
}

} // namespace
#endif

// Everything one run of frames keeps between frames. step() is one turn of the loop: the
// events so far, then a frame unless the app is in the background. The desktop calls it in a
// loop; a browser calls it once per animation frame.
class GameWindow::FrameLoop {
  public:
    FrameLoop(GameWindow& window, Engine& engine, AudioPause audio, std::uint64_t frameLimit)
        : window_(window), engine_(engine), sprites_(window.renderer_, engine.assets()),
          scene_(window.renderer_, sprites_), developer_(systemPhotoDeveloper()),
          lifecycle_(std::move(audio)), frameLimit_(frameLimit),
          period_(framePeriod(window.window_)) {
        engine_.addSystem(scene_);
        engine_.stageLoadsWith(
            [this](const std::string& scene) { return scene_.scheduler().staged(engine_, scene); });
        useSystemBrowser();
#ifdef __EMSCRIPTEN__
        SDL_AddEventWatch(watchLifecycle, &lifecycle_);
#endif
        log::info("wardrobe: window open, renderer \"" + window_.rendererName() + "\"");
        measure();
        last_ = SDL_GetPerformanceCounter();
    }

    ~FrameLoop() {
#ifdef __EMSCRIPTEN__
        SDL_DelEventWatch(watchLifecycle, &lifecycle_);
#endif
        engine_.stageLoadsWith(nullptr);
        engine_.removeSystem(scene_);
        setLinkOpener(nullptr);
    }

    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    enum class Step { Ran, Idle, Done };

    // Handles the events so far and runs one frame; Idle when the app is in the background
    // (no frame ran), Done when the window was closed or the frame limit reached.
    Step step() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                return Step::Done;
            } else if (lifecycle_.handle(event)) {
            } else if (handleRenderReset(event, sprites_)) {
                // Either reset loses what render targets held: the landscape sides' pictures.
                scene_.forgetRenderTargets();
            } else if (pointerInput_.handle(event, engine_.pointer(), output_, windowUnits_)) {
            } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 &&
                       !event.key.repeat) {
                window_.requestScreenshot(screenshotName("", std::time(nullptr)));
            } else if (event.type == SDL_KEYDOWN && !event.key.repeat &&
                       (event.key.keysym.sym == SDLK_ESCAPE ||
                        event.key.keysym.sym == SDLK_AC_BACK)) {
                // Back goes one step up (the advert closes, the scene's back button is pressed).
                // Where nothing takes it, the phone's back button leaves the game as it leaves
                // any app; Escape then does nothing.
                if (!back() && event.key.keysym.sym == SDLK_AC_BACK) {
                    return Step::Done;
                }
            } else if (event.type == SDL_WINDOWEVENT) {
                measure();
            }
        }
        if (!lifecycle_.runsFrames()) {
            // Nothing to show, and no time passes.
            last_ = SDL_GetPerformanceCounter();
            return Step::Idle;
        }
        measure();
        // In the browser the first frame waits for the launch scene's sprites, drawn a slice of
        // each frame while the page's loader still shows: drawn in that frame, they held the
        // page in one task of about a second at a phone's pace (docs/performance.md).
        if (presented_ == 0 && !scene_.launchStaged(engine_)) {
            last_ = SDL_GetPerformanceCounter();
            return Step::Ran;
        }
        frameStart_ = SDL_GetPerformanceCounter();
        // A long stall (a breakpoint, a dragged window) is one slow frame, not a jump.
        const double dt = std::min(secondsSince(last_), 0.1);
        last_ = frameStart_;
        engine_.runFrame(static_cast<float>(dt));
        // The camera's photo of the frame just drawn, from the frame's own sprites, developed
        // behind the game where it can be; the card answers it on top once it is kept (or
        // could not be).
        if (const std::optional<PhotoRequest> request = takePhotoRequest()) {
            if (SurfacePtr photo = drawStagePhoto(engine_, *request, window_.renderer_, scene_)) {
                developer_->develop(std::move(photo), std::time(nullptr));
            } else {
                card_.show(window_.renderer_, engine_.viewport(), nullptr, false);
            }
        }
        if (std::optional<TakenPhoto> photo = developer_->takeDeveloped()) {
            card_.show(window_.renderer_, engine_.viewport(), photo->pixels.get(), photo->kept);
        }
        card_.draw(window_.renderer_, scene_.scheduler(), engine_.viewport(),
                   static_cast<float>(dt));
        if (engine_.sceneName() != sceneShown_) {
            // One line per scene change, for whoever watches the console (the browser test).
            sceneShown_ = engine_.sceneName();
            log::info("scene: " + sceneShown_);
        }
        if (window_.screenshot_) {
            // Keep: a name taken since it was chosen is never written over.
            if (savePng(window_.renderer_, *window_.screenshot_, ExistingFile::Keep)) {
                log::info("wardrobe: screenshot written to " + window_.screenshot_->string());
            }
            window_.screenshot_.reset();
        }
        SDL_RenderPresent(window_.renderer_);
        if (++presented_ == 1) {
            // bench/run times a cold start up to this line.
            log::info("wardrobe: first frame presented");
        }
        return frameLimit_ != 0 && presented_ >= frameLimit_ ? Step::Done : Step::Ran;
    }

    // The back key: true when the game takes it (the next frame goes one step up), false
    // when back should leave the game.
    bool back() {
        if (!ButtonInput::takesBack(engine_)) {
            return false;
        }
        engine_.pressBack();
        return true;
    }

    // Seconds left of this frame's period since the last frame started.
    double spareTime() const {
        return period_ - secondsSince(frameStart_);
    }

  private:
    // The letterbox follows the window: design space fitted into the renderer's pixels.
    void measure() {
        int ow = 0;
        int oh = 0;
        int ww = 0;
        int wh = 0;
        SDL_GetRendererOutputSize(window_.renderer_, &ow, &oh);
        SDL_GetWindowSize(window_.window_, &ww, &wh);
        output_ = {static_cast<float>(ow), static_cast<float>(oh)};
        windowUnits_ = {static_cast<float>(ww), static_cast<float>(wh)};
        if (ow > 0 && oh > 0 && !(engine_.viewport().windowSize == output_)) {
            engine_.viewport() = Viewport::fit(output_);
        }
    }

    GameWindow& window_;
    Engine& engine_;
    SpriteCache sprites_;
    SceneRenderer scene_;
    std::unique_ptr<PhotoDeveloper> developer_;
    PhotoCard card_;
    PointerInput pointerInput_;
    AppLifecycle lifecycle_;
    std::uint64_t frameLimit_;
    double period_;
    Vec2 output_;
    Vec2 windowUnits_;
    Uint64 last_ = 0;
    Uint64 frameStart_ = 0;
    std::uint64_t presented_ = 0;
    std::string sceneShown_;
};

#ifdef __EMSCRIPTEN__

namespace {

// The page's loop, for the tap handler below.
GameWindow::FrameLoop* pageLoop = nullptr;

} // namespace

// Called by the page (web/index.html) from its touchend and mouseup handlers: one frame now,
// so that the button a tap releases acts inside the tap's handler, where the browser lets
// the link it opens through (popup blockers allow window.open only there).
extern "C" EMSCRIPTEN_KEEPALIVE void wardrobe_tap_frame() {
    if (pageLoop) {
        pageLoop->step();
    }
}

// Called by the page (web/index.html) when the browser goes back (Android's back, a swipe on
// iOS, the back button): 1 when the game takes it and goes one step up, 0 when the page should
// let the browser leave.
extern "C" EMSCRIPTEN_KEEPALIVE int wardrobe_back() {
    return pageLoop && pageLoop->back() ? 1 : 0;
}

// The browser owns the loop: it calls one step per animation frame (and none while the page
// is hidden). run() never returns; the page keeps the loop, the engine and the window.
void GameWindow::run(Engine& engine, AudioPause audio, std::uint64_t frameLimit) {
    auto* loop = new FrameLoop(*this, engine, std::move(audio), frameLimit);
    pageLoop = loop;
    auto stepOnce = [](void* frames) {
        if (static_cast<FrameLoop*>(frames)->step() == FrameLoop::Step::Done) {
            emscripten_cancel_main_loop();
        }
    };
    // 0 frames a second: at the display's rate. true: the caller's stack stays as it is
    // (play's engine and window live on), and nothing after this call runs.
    emscripten_set_main_loop_arg(stepOnce, loop, 0, true);
}

#else

void GameWindow::run(Engine& engine, AudioPause audio, std::uint64_t frameLimit) {
    FrameLoop loop(*this, engine, std::move(audio), frameLimit);
    for (;;) {
        const FrameLoop::Step step = loop.step();
        if (step == FrameLoop::Step::Done) {
            break;
        }
        if (step == FrameLoop::Step::Idle) {
            // In the background: sleep until something happens.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        // With vsync presenting waited for the display already; otherwise sleep to the next
        // frame rather than spin.
        const double spare = loop.spareTime();
        if (spare > 0.001) {
            SDL_Delay(static_cast<Uint32>(spare * 1000));
        }
    }
}

#endif

} // namespace engine
