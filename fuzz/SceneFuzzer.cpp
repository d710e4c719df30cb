// Fuzzes the scene loader: any bytes as a scene file, built with the game's full registry
// against the scratch assets (shipped and fixture prefabs and art). A bad file must come back
// as problems, each naming its file and saying what is wrong, and then build nothing.
#include "fuzz/FuzzAssets.h"
#include "fuzz/Invariant.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/systems/StandardSystems.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::SceneLoader loader(fuzzing::gameRegistry(),
                                            fuzzing::FuzzAssets::instance().paths(),
                                            engine::standardPartReaders());
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::LoadProblem> problems;
    auto roots = loader.loadSceneText("scenes/Fuzzed.json", text, problems);
    fuzzing::invariant(problems.empty() || roots.empty(), "a scene with problems builds nothing");
    for (const auto& p : problems) {
        fuzzing::show(p.text());
        fuzzing::invariant(!p.file.empty() && !p.message.empty(),
                           "a problem names its file and says what is wrong");
        fuzzing::invariant(!p.text().empty(), "a problem has a text");
    }
    return 0;
}
