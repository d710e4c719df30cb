// The `wardrobe` executable: plays the game, or runs one of the tools for authors and testers.
#include "app/Commands.h"
#include "game/GameScripts.h"
#include "platform/core/MemoryPolicy.h"
#include "platform/core/PrintableText.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/sdl/EntryPoint.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

using Command = int (*)(const engine::ScriptRegistry&, const app::Arguments&);

const std::map<std::string, Command>& commands() {
#ifdef __EMSCRIPTEN__
    // The browser build is the game alone (app/CMakeLists.txt).
    static const std::map<std::string, Command> table{{"play", app::play}};
#else
    static const std::map<std::string, Command> table{
        {"play", app::play}, {"classes", app::classes}, {"check", app::check},
        {"run", app::run},   {"shot", app::shot},       {"soak", app::soak},
    };
#endif
    return table;
}

int usage() {
    std::fputs("usage: wardrobe [COMMAND] [ARGS...]\ncommands:", stderr);
    for (const auto& [name, command] : commands()) {
        std::fprintf(stderr, " %s", name.c_str());
    }
    std::fputs("\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    engine::memory::returnLargeBlocksWhenFreed();
    engine::ScriptRegistry registry;
    game::registerGameScripts(registry);
    const std::string name = argc > 1 ? argv[1] : "play";
    auto it = commands().find(name);
    if (it == commands().end()) {
        std::fprintf(stderr, "wardrobe: unknown command \"%s\"\n", engine::printable(name).c_str());
        return usage();
    }
    app::Arguments args(argv + (argc > 1 ? 2 : 1), argv + argc);
    return it->second(registry, args);
}
