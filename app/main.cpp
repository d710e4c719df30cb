// The `wardrobe` executable.
//   wardrobe                 play the game (for now headless: runs the launch scene and
//                            prints what happens; the window comes with the SDL back end)
//   wardrobe classes         list every scene script class with its fields and operations
#include "game/GameScripts.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessRunner.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int listClasses(const engine::ScriptRegistry& registry) {
    std::fputs(registry.listing().c_str(), stdout);
    return 0;
}

int playHeadless(const engine::ScriptRegistry& registry, int frames) {
    engine::Engine game(registry, engine::AssetPaths::installed());
    if (!game.loadSceneNow(game::kLaunchScene).empty()) {
        std::fprintf(stderr, "wardrobe: the launch scene \"%s\" cannot be loaded\n",
                     game::kLaunchScene);
        return 1;
    }
    std::printf("wardrobe: running \"%s\" headless for %d frames (no window yet)\n",
                game.sceneName().c_str(), frames);
    engine::HeadlessRunner runner(game);
    runner.frames(frames);
    for (const auto& event : game.trace()) {
        std::printf("  %s\n", event.c_str());
    }
    std::printf("wardrobe: ended in scene \"%s\"\n", game.sceneName().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    engine::ScriptRegistry registry;
    game::registerGameScripts(registry);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "classes") {
        return listClasses(registry);
    }
    if (command.empty()) {
        return playHeadless(registry, 120);
    }
    std::fprintf(stderr, "wardrobe: unknown command \"%s\"\nusage: wardrobe [classes]\n",
                 command.c_str());
    return 2;
}
