#include "app/Commands.h"
#include "game/GameScripts.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/services/GameSettings.h"

#include <cstdio>

namespace app {

// Until the window exists this runs the launch scene headless and prints what it does.
int play(const engine::ScriptRegistry& registry, const Arguments&) {
    const auto settingsProblems = engine::loadGameSettings(engine::AssetPaths::installed());
    for (const auto& problem : settingsProblems) {
        std::fprintf(stderr, "wardrobe: %s\n", problem.c_str());
    }
    if (!settingsProblems.empty()) {
        return 1;
    }
    engine::Engine game(registry, engine::AssetPaths::installed());
    if (!game.loadSceneNow(game::kLaunchScene).empty()) {
        std::fprintf(stderr, "wardrobe: the launch scene \"%s\" cannot be loaded\n",
                     game::kLaunchScene);
        return 1;
    }
    constexpr int kFrames = 120;
    std::printf("wardrobe: running \"%s\" headless for %d frames (no window yet)\n",
                game.sceneName().c_str(), kFrames);
    engine::HeadlessRunner runner(game);
    runner.frames(kFrames);
    for (const auto& event : game.trace()) {
        std::printf("  %s\n", event.c_str());
    }
    std::printf("wardrobe: ended in scene \"%s\"\n", game.sceneName().c_str());
    return 0;
}

} // namespace app
