#include "app/Commands.h"
#include "game/GameScripts.h"
#include "platform/core/Engine.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/services/GameSettings.h"

#include <cstdio>

namespace app {

// `wardrobe play [--scene NAME]`: opens the game window at the launch scene (or NAME).
int play(const engine::ScriptRegistry& registry, const Arguments& args) {
    std::string scene = game::kLaunchScene;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--scene" && i + 1 < args.size()) {
            scene = args[++i];
        } else {
            std::fprintf(stderr, "usage: wardrobe play [--scene NAME]\n");
            return 2;
        }
    }
    const auto settingsProblems = engine::loadGameSettings(engine::AssetPaths::installed());
    for (const auto& problem : settingsProblems) {
        std::fprintf(stderr, "wardrobe: %s\n", problem.c_str());
    }
    if (!settingsProblems.empty()) {
        return 1;
    }
    std::string whyNot;
    auto window = engine::GameWindow::open("Wardrobe", whyNot);
    if (!window) {
        std::fprintf(stderr,
                     "wardrobe: %s; to see a scene without a display use "
                     "`wardrobe shot SCENE FILE.png`\n",
                     whyNot.c_str());
        return 1;
    }
    engine::Engine game(registry, engine::AssetPaths::installed());
    // Before the first scene, so that its music is heard; silent when there is no device.
    engine::SdlAudioDevice audio(game);
    if (!game.loadSceneNow(scene).empty()) {
        std::fprintf(stderr, "wardrobe: the scene \"%s\" cannot be loaded\n", scene.c_str());
        return 1;
    }
    window->run(game, [&audio](bool paused) {
        if (paused) {
            audio.pause();
        } else {
            audio.resume();
        }
    });
    return 0;
}

} // namespace app
