// The `wardrobe` executable: plays the game, or runs one of the tools for authors and testers.
#include "app/Commands.h"
#include "game/GameScripts.h"
#include "platform/core/ClosestName.h"
#include "platform/core/MemoryPolicy.h"
#include "platform/core/PrintableText.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/sdl/EntryPoint.h"
#include "platform/sdl/SdlContentSource.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Compares the whole word, case included. Null means no command has that name, which main turns
// into a usage error with a suggestion.
const app::Command* findCommand(const std::string& name) {
    for (const app::Command& command : app::commands()) {
        if (command.syntax.name == name) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    engine::memory::returnLargeBlocksWhenFreed();
    // Content through SDL's RWops, which also opens an Android package's assets.
    engine::useSdlContentSource();
    // Drops the program name. With argc at 0 there is none to drop, and argv + 1 would lie past
    // the end of the range.
    std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (!words.empty() && (words[0] == "--help" || words[0] == "-h")) {
        std::fputs(app::programHelp().c_str(), stdout);
        return app::kExitSuccess;
    }
    if (!words.empty() && words[0] == "--version") {
        std::printf("wardrobe %s\n", WARDROBE_VERSION);
        return app::kExitSuccess;
    }
    // No command, or options alone, play: `wardrobe --scene Demo`.
    const app::Command* command = &app::commands().front();
    // A first word that starts with a dash is an option, so the front command stays chosen and the
    // word is left in place for CommandLine to read.
    if (!words.empty() && !words[0].starts_with("-")) {
        command = findCommand(words[0]);
        if (!command) {
            std::vector<std::string> names;
            for (const app::Command& known : app::commands()) {
                names.push_back(known.syntax.name);
            }
            std::fprintf(stderr, "wardrobe: unknown command \"%s\"%s; see `wardrobe --help`\n",
                         engine::printable(words[0]).c_str(),
                         engine::didYouMean(words[0], names).c_str());
            return app::kExitUsage;
        }
        // The name is used up here, so CommandLine gets only what follows it, just as when options
        // alone run the default command.
        words.erase(words.begin());
    }
    const app::CommandLine line(command->syntax, words);
    // Help comes before the error test, so a line that asks for help and also holds a mistake can
    // still print the help and succeed.
    if (line.helpAsked()) {
        std::fputs(app::commandHelp(command->syntax).c_str(), stdout);
        return app::kExitSuccess;
    }
    if (line.error()) {
        return line.wrong(*line.error());
    }
    engine::ScriptRegistry registry;
    game::registerGameScripts(registry);
    return command->run(registry, line);
}
