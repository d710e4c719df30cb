// The subcommands of `wardrobe`. Each takes the registry with every game script and its command
// line, already read against its syntax (app/CommandTable.cpp), and returns the exit status
// (app/CommandLine.h: 0 success, 1 the work failed, 2 the command line is wrong).
#pragma once

#include "app/CommandLine.h"

#include <vector>

namespace engine {
class ScriptRegistry;
}

namespace app {

using CommandFunction = int (*)(const engine::ScriptRegistry&, const CommandLine&);

// A command of `wardrobe`: what it takes and what runs it.
struct Command {
    CommandSyntax syntax;
    CommandFunction run;
};

// Every command, in the order `wardrobe --help` lists them; the first is the one that runs when
// none is named. The browser build has `play` alone.
const std::vector<Command>& commands();

// The whole of `wardrobe --help`.
std::string programHelp();

// `wardrobe [play]`: plays the game from the launch scene.
int play(const engine::ScriptRegistry& registry, const CommandLine& line);

// `wardrobe shot SCENE FILE.png [FRAMES]`: a screenshot of a scene, made without a display.
int shot(const engine::ScriptRegistry& registry, const CommandLine& line);

// `wardrobe classes`: lists every scene script class, its fields and operations.
int classes(const engine::ScriptRegistry& registry, const CommandLine& line);

// `wardrobe check [SCENE...]`: loads scenes and prefabs and lists every problem at once.
int check(const engine::ScriptRegistry& registry, const CommandLine& line);

// `wardrobe run SCENARIO...`: runs the game headless from scenario files.
int run(const engine::ScriptRegistry& registry, const CommandLine& line);

// `wardrobe soak`: random taps headless, invariants checked every frame.
int soak(const engine::ScriptRegistry& registry, const CommandLine& line);

} // namespace app
