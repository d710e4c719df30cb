#include "app/Commands.h"
#include "app/ContentFolder.h"
#include "app/check/ContentCheck.h"
#include "app/check/SceneCheck.h"
#include "platform/core/PrintableText.h"

#include <cstdio>

namespace app {

// Exit 0 when every file is clean, 1 when any problem was found, 2 for a bad command line.
int check(const engine::ScriptRegistry& registry, const CommandLine& line) {
    const std::vector<std::string>& names = line.operands();
    const auto content = contentFolder(line.value("--assets"));
    if (!content) {
        return kExitFailed;
    }
    const engine::AssetPaths& assets = *content;
    // The rest of the content folder is checked with the whole of it (no names given).
    std::vector<engine::LoadProblem> problems;
    if (names.empty()) {
        problems = checkContentFiles(assets);
    }
    const CheckTargets targets = names.empty() ? allTargets(assets, problems) : namedTargets(names);
    const auto found = checkAssets(registry, assets, targets);
    problems.insert(problems.end(), found.begin(), found.end());
    for (const auto& p : problems) {
        std::printf("%s\n", engine::printable(p.text()).c_str());
    }
    const std::size_t files = targets.scenes.size() + targets.prefabs.size();
    const char* filesWord = files == 1 ? "file" : "files";
    if (problems.empty()) {
        std::printf("%zu %s checked, no problems\n", files, filesWord);
        return kExitSuccess;
    }
    std::printf("%zu %s checked, %zu problem%s\n", files, filesWord, problems.size(),
                problems.size() == 1 ? "" : "s");
    return kExitFailed;
}

} // namespace app
