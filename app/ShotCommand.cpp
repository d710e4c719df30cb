#include "app/CommandArguments.h"
#include "app/Commands.h"
#include "app/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/Screenshot.h"
#include "platform/systems/StandardSystems.h"

#include <charconv>
#include <cstdio>

namespace app {

namespace {

// Frames run before the picture is taken, so that entry animations have settled (1.5 s).
constexpr int kDefaultFrames = 90;
constexpr int kMostFrames = 100000;

int usage() {
    std::fprintf(stderr,
                 "usage: wardrobe shot SCENE FILE.png [FRAMES] [--size WxH] [--assets DIR]\n");
    return 2;
}

bool endsWithPng(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
}

} // namespace

// `wardrobe shot SCENE FILE.png [FRAMES] [--size WxH] [--assets DIR]`: loads a scene headless
// (from the content of DIR or the game's own), runs FRAMES frames and writes what the game
// window would show (720 x 1280 unless --size says otherwise, software renderer) to a PNG file.
int shot(const engine::ScriptRegistry& registry, const Arguments& given) {
    int w = static_cast<int>(engine::kDesignSize.x);
    int h = static_cast<int>(engine::kDesignSize.y);
    std::optional<std::string> assetsOption;
    Arguments args;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == "--assets" && i + 1 < given.size()) {
            assetsOption = given[++i];
        } else if (given[i] == "--size") {
            if (i + 1 == given.size()) {
                std::fprintf(stderr, "wardrobe: --size takes WxH, each from 1 to %d\n",
                             kLargestSide);
                return 2;
            }
            if (!readSizeOption(given[++i], w, h)) {
                return 2;
            }
        } else if (given[i].starts_with("--")) {
            return usage();
        } else {
            args.push_back(given[i]);
        }
    }
    if (args.size() < 2 || args.size() > 3 || !endsWithPng(args[1])) {
        return usage();
    }
    int frames = kDefaultFrames;
    if (args.size() == 3) {
        const std::string& text = args[2];
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
        if (error != std::errc() || end != text.data() + text.size() || frames < 0 ||
            frames > kMostFrames) {
            std::fprintf(stderr, "wardrobe: FRAMES must be a whole number from 0 to %d\n",
                         kMostFrames);
            return 2;
        }
    }
    const auto assets = contentFolder(assetsOption);
    if (!assets) {
        return 1;
    }
    // The scene's scripts run as in the game, with the game's settings.
    if (!loadContentSettings(*assets)) {
        return 1;
    }
    engine::Engine game(registry, *assets, engine::standardSystems());
    if (!loadFirstScene(game, args[0])) {
        return 1;
    }
    game.viewport() =
        engine::Viewport::fit(engine::Vec2{static_cast<float>(w), static_cast<float>(h)});
    engine::HeadlessRunner(game).frames(frames);
    if (!engine::saveOffscreenShot(game, args[1])) {
        return 1;
    }
    std::printf("wardrobe: wrote %s (%d x %d), scene \"%s\" after %d frames\n", args[1].c_str(), w,
                h, game.sceneName().c_str(), frames);
    return 0;
}

} // namespace app
