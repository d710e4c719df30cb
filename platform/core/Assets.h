// Where the game's content lives: authored assets (scenes, prefabs, art) and generated ones
// (the synthesised sounds). Names given by scene files never leave these folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct AssetPaths {
    std::filesystem::path root;      // assets/: scenes/, prefabs/, art/, settings.json
    std::filesystem::path generated; // build output: sounds/

    // The paths that the build put in (the source tree's assets and the build's output).
    static AssetPaths installed();

    // True for a name made of letters, digits, '_', '-' and single '/' between parts, so
    // that a name from a file cannot reach outside the asset folders.
    static bool isSafeName(const std::string& name);

    // assets/scenes/NAME.json (the name is not checked).
    std::filesystem::path scene(const std::string& name) const;

    // assets/prefabs/NAME.json.
    std::filesystem::path prefab(const std::string& name) const;

    // The sprite file for a name, SVG preferred over PNG; none when neither exists.
    std::optional<std::filesystem::path> sprite(const std::string& name) const;

    // The WAV file of a sound clip (generated/sounds/NAME.wav).
    std::filesystem::path sound(const std::string& name) const;

    // Where a file below the assets folder really is when a link takes it out of the folder
    // (resolved, links followed); none when it stays inside or cannot be resolved.
    std::optional<std::filesystem::path> linkedOutOfRoot(const std::filesystem::path& file) const;

    // Says so in one info line, once per file, when a file about to be read is a link out of the
    // assets folder; it is read all the same (a developer may link art in on purpose).
    void noteLinkOut(const std::filesystem::path& file) const;
};

} // namespace engine
