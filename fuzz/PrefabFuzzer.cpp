// Fuzzes the prefab loader: any bytes as assets/prefabs/fuzzed.json of the scratch assets
// folder (beside the shipped and fixture prefabs, which it may include), built as one instance.
// A bad prefab must come back as problems and no object; a good one as an object named after it.
#include "fuzz/FuzzAssets.h"
#include "fuzz/Invariant.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/systems/StandardSystems.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::FuzzAssets& assets = fuzzing::FuzzAssets::instance();
    static const engine::SceneLoader loader(fuzzing::gameRegistry(), assets.paths(),
                                            engine::standardPartReaders());
    assets.writePrefab("fuzzed", std::string(reinterpret_cast<const char*>(data), size));
    std::vector<engine::LoadProblem> problems;
    auto instance = loader.loadPrefab("fuzzed", problems);
    fuzzing::invariant(problems.empty() != !instance, "a prefab builds exactly when it is clean");
    fuzzing::invariant(!instance || instance->name() == "fuzzed",
                       "an instance is named after its prefab");
    for (const auto& p : problems) {
        fuzzing::show(p.text());
        fuzzing::invariant(!p.file.empty() && !p.message.empty(),
                           "a problem names its file and says what is wrong");
    }
    return 0;
}
