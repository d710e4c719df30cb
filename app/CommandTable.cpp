// Every command of `wardrobe` and what it takes: the one description that reads the command
// line, answers --help and is checked against README by a test.
#include "app/Commands.h"

#include <algorithm>
#include <cstdint>

namespace app {

namespace {

// Shared by the commands that need content. Because the value is a Folder, CommandLine refuses a
// DIR that does not exist before the command runs.
OptionSyntax assetsOption() {
    return {"--assets", "DIR", OptionValue::Folder,
            "the content folder to use instead of the game's own (sounds/ may be left out)"};
}

// Both operand limits are 0, so `wardrobe play Title` is refused; a scene has to come through
// --scene. The ranges in the help lines are plain text: play() enforces them with kMostFrames and
// kLargestSide, so a changed limit must be changed here too.
Command playCommand() {
    return {
        {"play",
         "",
         0,
         0,
         "play the game in a window (the command when none is named)",
         {"Opens the game window at the title scene, or at --scene NAME. Without a display",
          "it says so in one line and exits 1; without a sound device it plays silent."},
         {{"--scene", "NAME", OptionValue::Text, "start at the scene NAME"},
          {"--frames", "N", OptionValue::Text,
           "exit after presenting N frames, 1 to 1000000 (runs on a dummy display too)"},
          {"--size", "WxH", OptionValue::Text, "the window's size in pixels, each side 1 to 8192"},
          assetsOption()}},
        play};
}

#ifndef __EMSCRIPTEN__
// The tools for authors and testers, which the browser build leaves out.
OptionSyntax logOption() {
    // A flag without a value: run() asks has("--log"), and "--log=yes" is refused.
    return {"--log", "", OptionValue::None, "echo the engine's log while it runs"};
}

// SIZE_MAX means no upper limit on names. The lower limit is 0 because check() takes an empty list
// as a request to check everything.
Command checkCommand() {
    return {{"check",
             "[SCENE | prefabs/NAME]...",
             0,
             SIZE_MAX,
             "load scenes and prefabs as the game would and list every problem",
             {"Checks every scene file and prefab, or only the ones named (Title,",
              "scenes/Title.json, prefabs/girl), and prints each problem on one line:",
              "FILE: OBJECT PATH: FIELD: what is wrong. Exits 0 when all is clean, 1 otherwise."},
             {assetsOption()}},
            check};
}

// At least one operand is required, so a bare `wardrobe run` stops in CommandLine with "too few
// arguments, it takes SCENARIO..." and never reaches run().
Command runCommand() {
    return {{"run",
             "SCENARIO...",
             1,
             SIZE_MAX,
             "run the game headless from scenario files, stop at the first failed step",
             {"Reads every scenario file and checks its steps before the first runs.",
              "Exits 0 when all steps pass, 1 at the first expectation that fails, 2 when a",
              "file cannot be read or holds a line that is not a step."},
             {assetsOption(), logOption()}},
            run};
}

// shot() indexes operands 0 and 1 without testing the count and reads the third only when there
// are exactly 3, so it relies on these limits of 2 and 3. The default of 90 frames and the limits
// in the text repeat constants in ShotCommand.cpp.
Command shotCommand() {
    return {
        {"shot",
         "SCENE FILE.png [FRAMES]",
         2,
         3,
         "draw a scene without a display and write it to a PNG file",
         {"Loads SCENE headless, runs FRAMES frames (90 unless given, 0 to 100000) and",
          "writes what the game window would show to FILE.png, at 720x1280 unless --size."},
         {{"--size", "WxH", OptionValue::Text, "the picture's size in pixels, each side 1 to 8192"},
          assetsOption()}},
        shot};
}

// The numbers arrive as Text, which CommandLine passes on unread; it checks only that a value is
// present and given once.
Command soakCommand() {
    return {{"soak",
             "",
             0,
             0,
             "play headless with random taps and check the game's invariants every frame",
             {"Plays from the title scene for N random taps chosen by the seed (the same seed",
              "plays the same game on any machine) and prints each distinct failure where it",
              "was first seen, then a summary. Exits 0 without a failure, 1 with one."},
             {{"--taps", "N", OptionValue::Text, "how many taps (100000 unless given)"},
              {"--seed", "S", OptionValue::Text, "the seed of the taps (7 unless given)"},
              {"--scene", "NAME", OptionValue::Text, "start at the scene NAME"},
              assetsOption(),
              logOption()}},
            soak};
}

// The empty option list leaves --help alone, so even --assets is an unknown option here.
Command classesCommand() {
    return {{"classes",
             "",
             0,
             0,
             "list every scene script class with its fields and button operations",
             {"The names that scene files use, one class after another."},
             {}},
            classes};
}
#endif

} // namespace

// The table is built on the first call and lives until the program ends, so a CommandLine may keep
// a pointer to a syntax inside it.
const std::vector<Command>& commands() {
#ifdef __EMSCRIPTEN__
    static const std::vector<Command> table{playCommand()};
#else
    // The order matters: it is the order of the help list, and play must stay first to run when no
    // command is named.
    static const std::vector<Command> table{playCommand(), checkCommand(), runCommand(),
                                            shotCommand(), soakCommand(),  classesCommand()};
#endif
    return table;
}

std::string programHelp() {
    std::string text = "usage: wardrobe [COMMAND] [ARGUMENTS...] [OPTIONS]\n"
                       "       wardrobe --help | --version\n"
                       "Wardrobe, a dress-up and make-up game, and its tools for authors and "
                       "testers.\n\ncommands:\n";
    // The longest name sets the column. In the full table that is "classes" with 7 letters, so
    // "play" is followed by 7 - 4 + 2 = 5 spaces.
    std::size_t width = 0;
    for (const Command& command : commands()) {
        width = std::max(width, command.syntax.name.size());
    }
    for (const Command& command : commands()) {
        text += "  " + command.syntax.name +
                std::string(width - command.syntax.name.size() + 2, ' ') + command.syntax.summary +
                "\n";
    }
    // These numbers repeat kExitSuccess, kExitFailed and kExitUsage by hand and have to change
    // with them.
    text += "\n`wardrobe COMMAND --help` shows what a command takes.\n"
            "Exit status: 0 success, 1 the content, scenario or game failed, 2 the command line "
            "is wrong.\n";
    return text;
}

} // namespace app
