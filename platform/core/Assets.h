// Where the game's content lives. One content folder holds it all: scenes/, prefabs/, art/,
// settings.json and sounds/ (the synthesised WAV clips). Names given by scene files never
// leave it.
//
// The game looks for its content folder, in this order (the first that holds a settings.json):
//   1. beside the executable, as installed: <folder of the executable>/../share/wardrobe (the
//      install layout's path from games/ to share/wardrobe; the build tree stages its content at
//      the same path from the built executable). Where SDL cannot tell the executable's
//      folder (Android), the relative root "" instead: SDL opens relative paths from the
//      package's assets;
//   2. the install prefix the game was configured with (<prefix>/share/wardrobe).
// A command given `--assets DIR` uses DIR instead and looks nowhere else.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AssetPaths {
    std::filesystem::path root; // the content folder
    std::filesystem::path
        sounds; // its sounds/ (a test may pair a scene folder with the built sounds)

    // The content folder at root, its sounds inside it.
    static AssetPaths at(const std::filesystem::path& root);

    // The content folders looked in, in order (see the top of this file).
    static std::vector<std::filesystem::path> searched();

    // The first searched folder that holds a content folder; none when none does.
    static std::optional<AssetPaths> find();

    // find(), or else the install prefix's folder (so every load names the file it missed).
    static AssetPaths installed();

    // True for a name made of letters, digits, '_', '-' and single '/' between parts, so
    // that a name from a file cannot reach outside the asset folders.
    static bool isSafeName(const std::string& name);

    // scenes/NAME.json (the name is not checked).
    std::filesystem::path scene(const std::string& name) const;

    // prefabs/NAME.json.
    std::filesystem::path prefab(const std::string& name) const;

    // settings.json.
    std::filesystem::path settings() const;

    // The sprite file for a name, SVG preferred over PNG; none when neither exists.
    std::optional<std::filesystem::path> sprite(const std::string& name) const;

    // The file of a sound clip: sounds/NAME.ogg when there is one, else sounds/NAME.wav.
    std::filesystem::path sound(const std::string& name) const;

    // Where a file below the assets folder really is when a link takes it out of the folder
    // (resolved, links followed); none when it stays inside or cannot be resolved.
    std::optional<std::filesystem::path> linkedOutOfRoot(const std::filesystem::path& file) const;

    // Says so in one info line, once per file, when a file about to be read is a link out of the
    // assets folder; it is read all the same (a developer may link art in on purpose).
    void noteLinkOut(const std::filesystem::path& file) const;
};

} // namespace engine
