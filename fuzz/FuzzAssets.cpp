#include "fuzz/FuzzAssets.h"

#include "game/GameScripts.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fuzzing {

namespace fs = std::filesystem;

const engine::ScriptRegistry& gameRegistry() {
    return game::gameScripts();
}

namespace {

// Copies every prefab file of an assets folder and links each of its art folders; the first
// folder given wins when both have the same name.
void gather(const fs::path& from, const fs::path& to) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(from / "prefabs", ignored)) {
        if (entry.path().extension() == ".json" &&
            !fs::exists(to / "prefabs" / entry.path().filename())) {
            fs::copy_file(entry.path(), to / "prefabs" / entry.path().filename(), ignored);
        }
    }
    for (const auto& entry : fs::directory_iterator(from / "art", ignored)) {
        const fs::path link = to / "art" / entry.path().filename();
        if (entry.is_directory() && !fs::exists(link)) {
            fs::create_directory_symlink(fs::absolute(entry.path()), link, ignored);
        }
    }
}

} // namespace

FuzzAssets& FuzzAssets::instance() {
    static FuzzAssets assets;
    return assets;
}

FuzzAssets::FuzzAssets() {
    // In memory where the system has such a folder: the prefab harness writes a file per run,
    // and on a disk that costs it most of its speed.
    std::error_code ignored;
    const fs::path base = fs::is_directory("/dev/shm", ignored) && access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    std::string pattern = (base / "wardrobe-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("wardrobe fuzz: cannot make a scratch folder");
        std::abort();
    }
    paths_ = {pattern, engine::AssetPaths::installed().sounds};
    fs::create_directories(paths_.root / "prefabs");
    fs::create_directories(paths_.root / "art");
    gather(WARDROBE_ASSETS_DIR, paths_.root);
    gather(WARDROBE_FIXTURE_ASSETS_DIR, paths_.root);
}

FuzzAssets::~FuzzAssets() {
    std::error_code ignored;
    fs::remove_all(paths_.root, ignored);
}

void FuzzAssets::writePrefab(const std::string& name, const std::string& text) const {
    std::ofstream out(paths_.root / "prefabs" / (name + ".json"),
                      std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace fuzzing
