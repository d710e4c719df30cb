#include "app/CommandArguments.h"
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

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace app {

namespace {

constexpr std::uint64_t kMostFrames = 1000000;

int usage() {
    std::fprintf(stderr,
                 "usage: wardrobe play [--scene NAME] [--frames N] [--size WxH] [--assets DIR]\n");
    return 2;
}

} // namespace

// `wardrobe play [--scene NAME] [--frames N] [--size WxH] [--assets DIR]`: opens the game
// window at the launch scene (or NAME), with the content of DIR or the game's own. With --frames
// the game exits after presenting N frames, and may run on SDL's dummy video driver (software
// renderer, nothing shown): bench/run times cold starts and measures memory that way. --size sets
// the window's size instead of most of the screen.
int play(const engine::ScriptRegistry& registry, const Arguments& args) {
    std::string scene = game::kLaunchScene;
    std::uint64_t frames = 0;
    std::optional<std::string> assetsOption;
    engine::WindowOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--scene" && hasValue) {
            scene = args[++i];
        } else if (args[i] == "--frames" && hasValue) {
            if (!parseWhole(std::string_view(args[++i]), std::uint64_t{1}, kMostFrames, frames)) {
                std::fprintf(stderr, "wardrobe: --frames takes a whole number from 1 to %llu\n",
                             static_cast<unsigned long long>(kMostFrames));
                return 2;
            }
            options.invisibleAllowed = true;
        } else if (args[i] == "--assets" && hasValue) {
            assetsOption = args[++i];
        } else if (args[i] == "--size" && hasValue) {
            if (!readSizeOption(args[++i], options.width, options.height)) {
                return 2;
            }
        } else {
            return usage();
        }
    }
    const auto assets = contentFolder(assetsOption);
    if (!assets) {
        return 1;
    }
    if (!loadContentSettings(*assets)) {
        return 1;
    }
    std::string whyNot;
    auto window = engine::GameWindow::open("Wardrobe", whyNot, options);
    if (!window) {
        std::fprintf(stderr,
                     "wardrobe: %s; to see a scene without a display use "
                     "`wardrobe shot SCENE FILE.png`\n",
                     whyNot.c_str());
        return 1;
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
        return 1;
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
    return 0;
}

} // namespace app
