#include "app/Commands.h"
#include "app/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/Screenshot.h"
#include "platform/systems/StandardSystems.h"

#include <cstdio>

namespace app {

namespace {

// Frames run before the picture is taken, so that entry animations have settled (1.5 s).
constexpr int kDefaultFrames = 90;
constexpr int kMostFrames = 100000;

constexpr int kLargestSide = 8192;

bool endsWithPng(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
}

} // namespace

// `wardrobe shot SCENE FILE.png [FRAMES] [--size WxH] [--assets DIR]`: loads a scene headless
// (from the content of DIR or the game's own), runs FRAMES frames and writes what the game
// window would show (720 x 1280 unless --size says otherwise, software renderer) to a PNG file.
int shot(const engine::ScriptRegistry& registry, const CommandLine& line) {
    int w = static_cast<int>(engine::kDesignSize.x);
    int h = static_cast<int>(engine::kDesignSize.y);
    if (auto given = line.value("--size")) {
        if (!parseSize(*given, kLargestSide, w, h)) {
            return line.wrong("--size takes WxH, each from 1 to " + std::to_string(kLargestSide));
        }
    }
    const std::vector<std::string>& args = line.operands();
    if (!endsWithPng(args[1])) {
        return line.wrong("the picture's file name ends in .png, not \"" +
                          engine::printable(args[1]) + "\"");
    }
    int frames = kDefaultFrames;
    if (args.size() == 3 && !parseWhole(std::string_view(args[2]), 0, kMostFrames, frames)) {
        return line.wrong("FRAMES takes a whole number from 0 to " + std::to_string(kMostFrames));
    }
    const auto assets = contentFolder(line.value("--assets"));
    if (!assets) {
        return kExitFailed;
    }
    // The scene's scripts run as in the game, with the game's settings.
    if (!loadContentSettings(*assets)) {
        return kExitFailed;
    }
    engine::Engine game(registry, *assets, engine::standardSystems());
    if (!loadFirstScene(game, args[0])) {
        return kExitFailed;
    }
    game.viewport() =
        engine::Viewport::fit(engine::Vec2{static_cast<float>(w), static_cast<float>(h)});
    engine::HeadlessRunner(game).frames(frames);
    if (!engine::saveOffscreenShot(game, args[1])) {
        return kExitFailed;
    }
    std::printf("wardrobe: wrote %s (%d x %d), scene \"%s\" after %d frames\n", args[1].c_str(), w,
                h, game.sceneName().c_str(), frames);
    return kExitSuccess;
}

} // namespace app
