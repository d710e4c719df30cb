#include "app/Commands.h"
#include "app/ContentFolder.h"
#include "app/scenario/ScenarioParser.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"
#include "platform/sdl/PhotoAlbum.h"
#include "platform/sdl/PhotoDesk.h"
#include "platform/sdl/Screenshot.h"
#include "platform/services/PicturesFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace {

struct ScenarioFile {
    std::string name; // as given on the command line
    ParsedScenario parsed;
};

bool readText(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return static_cast<bool>(in) || in.eof();
}

// "FILE:LINE: STEP: message"; the implicit launch has no line of its own.
void report(const std::string& file, const Step& step, const std::string& message) {
    if (step.line == 0) {
        std::fprintf(stderr, "%s: %s: %s\n", engine::printable(file).c_str(),
                     engine::printable(step.written).c_str(), engine::printable(message).c_str());
    } else {
        std::fprintf(stderr, "%s:%d: %s: %s\n", engine::printable(file).c_str(), step.line,
                     engine::printable(step.written).c_str(), engine::printable(message).c_str());
    }
}

} // namespace

// Every file is read and checked before the first step runs, so a typo on the last line of
// the last file costs no waiting. Exit 0: all passed; 1: an expectation failed; 2: a file
// cannot be read or holds a line that is not a step.
int run(const engine::ScriptRegistry& registry, const CommandLine& line) {
    const bool echoLog = line.has("--log");
    const std::vector<std::string>& names = line.operands();
    const auto content = contentFolder(line.value("--assets"));
    if (!content) {
        return kExitFailed;
    }
    const engine::AssetPaths& assets = *content;
    // Scenarios run the game as `play` does, with the settings file of their assets (advert
    // unit, analytics keys); fixture assets without one keep the built-in defaults.
    // A settings file with problems is reported and the run goes on, as before.
    if (engine::contentFileExists(assets.settings())) {
        loadContentSettings(assets);
    }

    // The screenshot step draws the frame offscreen with the software renderer, and so does the
    // camera button's photo, which goes where the game's would (the pictures folder).
    engine::FolderAlbum album(engine::picturesFolder());
    ScenarioRunner runner(
        registry, assets,
        [](engine::Engine& engine, const std::filesystem::path& file) {
            return engine::saveOffscreenShot(engine, file)
                       ? std::string()
                       : "cannot write \"" + file.string() + "\"";
        },
        [&album](engine::Engine& engine) {
            engine::answerPhotoRequest(engine, album, std::time(nullptr));
        });
    std::vector<ScenarioFile> files;
    for (const std::string& name : names) {
        std::string text;
        if (!readText(name, text)) {
            return line.wrong("cannot read \"" + engine::printable(name) + "\"");
        }
        ScenarioFile file{name, parseScenario(text)};
        if (const auto& e = file.parsed.error) {
            if (e->written.empty()) {
                std::fprintf(stderr, "%s:%d: not a step: %s\n", engine::printable(name).c_str(),
                             e->line, engine::printable(e->message).c_str());
            } else {
                std::fprintf(stderr, "%s:%d: %s: not a step: %s\n", engine::printable(name).c_str(),
                             e->line, engine::printable(e->written).c_str(),
                             engine::printable(e->message).c_str());
            }
            return kExitUsage;
        }
        for (const Step& step : file.parsed.steps) {
            if (auto problem = runner.check(step)) {
                report(name, step, "not a step: " + *problem);
                return kExitUsage;
            }
        }
        files.push_back(std::move(file));
    }

    engine::log::setEcho(echoLog);
    int passed = 0;
    for (const ScenarioFile& file : files) {
        for (const Step& step : file.parsed.steps) {
            if (auto failure = runner.run(step)) {
                report(file.name, step, *failure);
                return kExitFailed;
            }
            // The implicit launch is not a step of the file.
            passed += step.line > 0 ? 1 : 0;
        }
    }
    std::printf("%d steps passed\n", passed);
    return kExitSuccess;
}

} // namespace app
