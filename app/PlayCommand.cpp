#include "app/Commands.h"
#include "app/ContentFolder.h"
#include "game/GameScripts.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/systems/StandardSystems.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdint>
#include <cstdio>

namespace app {

namespace {

constexpr std::uint64_t kMostFrames = 1000000;
constexpr int kLargestSide = 8192;

} // namespace

// `wardrobe play [--scene NAME] [--frames N] [--size WxH] [--assets DIR]`: opens the game
// window at the launch scene (or NAME), with the content of DIR or the game's own. With --frames
// the game exits after presenting N frames, and may run on SDL's dummy video driver (software
// renderer, nothing shown): bench/run times cold starts and measures memory that way. --size sets
// the window's size instead of most of the screen.
int play(const engine::ScriptRegistry& registry, const CommandLine& line) {
    const std::string scene = line.value("--scene").value_or(game::kLaunchScene);
    std::uint64_t frames = 0;
    engine::WindowOptions options;
    if (auto given = line.value("--frames")) {
        if (!parseWhole(std::string_view(*given), std::uint64_t{1}, kMostFrames, frames)) {
            return line.wrong("--frames takes a whole number from 1 to " +
                              std::to_string(kMostFrames));
        }
        options.invisibleAllowed = true;
    }
    if (auto given = line.value("--size")) {
        if (!parseSize(*given, kLargestSide, options.width, options.height)) {
            return line.wrong("--size takes WxH, each from 1 to " + std::to_string(kLargestSide));
        }
    }
    const auto assets = contentFolder(line.value("--assets"));
    if (!assets) {
        return kExitFailed;
    }
    if (!loadContentSettings(*assets)) {
        return kExitFailed;
    }
    std::string whyNot;
    auto window = engine::GameWindow::open("Wardrobe", whyNot, options);
    if (!window) {
        std::fprintf(stderr,
                     "wardrobe: %s; to see a scene without a display use "
                     "`wardrobe shot SCENE FILE.png`\n",
                     whyNot.c_str());
        return kExitFailed;
    }
    engine::Engine game(registry, *assets, engine::standardSystems());
#ifdef __EMSCRIPTEN__
    // The page fetches every scene but the title's while the title plays (web/content.js): a
    // tap that leads on before they are in waits for them, the title going on meanwhile.
    const auto contentComplete = [] {
        return EM_ASM_INT({ return Module.wardrobeContentComplete ? 1 : 0; }) != 0;
    };
    game.holdLoadsUntil(contentComplete);
#endif
    // Before the first scene, so that its music is heard; silent when there is no device.
    engine::SdlAudioDevice audio(game);
#ifdef __EMSCRIPTEN__
    // The music and most sounds come with the rest of the content: their clips wait for it.
    audio.system().awaitSoundFilesUntil(contentComplete);
#endif
    if (!loadFirstScene(game, scene)) {
        return kExitFailed;
    }
    window->run(
        game,
        [&audio](bool paused) {
            // The lines tell a watcher (the browser test) that the life-cycle got through.
            if (paused) {
                audio.pause();
                engine::log::info("wardrobe: sound paused");
            } else {
                audio.resume();
                engine::log::info("wardrobe: sound resumed");
            }
        },
        frames);
    return kExitSuccess;
}

} // namespace app
