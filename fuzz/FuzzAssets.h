// What the loader harnesses share: the game's full script registry and a scratch assets folder
// that holds the shipped and the test fixtures' prefabs and art, so that fuzzed files can name
// real prefabs and sprites, and the prefab harness can drop its input in as a prefab file.
#pragma once

#include "platform/core/Assets.h"
#include "platform/core/ScriptRegistry.h"

#include <filesystem>
#include <string>

namespace fuzzing {

// The registry with every game script class (made once per process).
const engine::ScriptRegistry& gameRegistry();

// A scratch assets folder for this process, removed at exit: prefabs/ holds copies of the
// shipped and fixture prefab files, art/ links to their art folders.
class FuzzAssets {
  public:
    // The one scratch folder of this process (made on first use).
    static FuzzAssets& instance();

    // The asset paths of the scratch folder (the sounds are the built content's).
    const engine::AssetPaths& paths() const { return paths_; }

    // Writes text as prefabs/NAME.json of the scratch folder.
    void writePrefab(const std::string& name, const std::string& text) const;

    ~FuzzAssets();
    FuzzAssets(const FuzzAssets&) = delete;
    FuzzAssets& operator=(const FuzzAssets&) = delete;

  private:
    FuzzAssets();

    engine::AssetPaths paths_;
};

} // namespace fuzzing
