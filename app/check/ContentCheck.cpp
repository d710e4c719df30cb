/*
 * Checks the parts of a content folder that are not scene or prefab contents, and describes each
 * finding as a LoadProblem. checkContentFiles runs four independent passes over one assets root.
 * They share only the problems vector, which each appends to, so a finding in one pass does not
 * stop the next. The folder passes collect paths first, then sort, then report, because directory
 * iteration has no defined order and the output should not change between machines. The filesystem
 * queries take an error_code, so a folder that cannot be read does not end the run with an
 * exception.
 */
#include "app/check/ContentCheck.h"

#include "platform/core/Settings.h"
#include "platform/raster/SpriteBudget.h"
#include "platform/raster/SpriteRaster.h"
#include "platform/raster/SvgGuard.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Links.h"

#include <algorithm>
#include <filesystem>

namespace app {

namespace {

namespace fs = std::filesystem;
using engine::LoadProblem;

// A path below the assets folder as the problems name files ("art/ui/logo.svg").
std::string relative(const engine::AssetPaths& assets, const fs::path& file) {
    // Works on the text of the paths and resolves no links, so a link is named where it stands,
    // not by its target. generic_string keeps forward slashes on every platform.
    return file.lexically_relative(assets.root).generic_string();
}

// What an entry is when it is no regular file, for the problem line.
std::string whatItIs(const fs::path& file) {
    std::error_code error;
    // fs::status follows links: a link to a folder is described as a folder, and a link whose
    // target is gone comes back as not_found.
    const fs::file_status status = fs::status(file, error);
    if (error || status.type() == fs::file_type::not_found) {
        return "a link to nothing";
    }
    switch (status.type()) {
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::character:
    case fs::file_type::block:
        return "a device";
    case fs::file_type::fifo:
        return "a pipe";
    case fs::file_type::socket:
        return "a socket";
    default:
        return "not a regular file";
    }
}

// The entries of a folder in name order; a problem when it cannot be read.
std::vector<fs::path> entries(const engine::AssetPaths& assets, const fs::path& folder,
                              std::vector<LoadProblem>& problems) {
    std::vector<fs::path> found;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // A failed open or step sets error and ends the loop. The entries found before it are still
    // returned, so the caller checks those as well.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        found.push_back(it->path());
    }
    if (error) {
        problems.push_back(
            {relative(assets, folder), "", "", "cannot be read: " + error.message()});
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Returns the reason for a refusal, or nullopt when there is none. Whatever is not .svg is taken
// for a PNG, so callers must pass only those two kinds; a PNG is judged by the size in its header,
// without decoding pixels.
std::optional<std::string> spriteProblem(const fs::path& file) {
    std::string bytes;
    std::string error;
    if (!engine::readSpriteFile(file, bytes, error)) {
        return error;
    }
    if (file.extension() == ".svg") {
        engine::SvgFacts facts;
        return engine::guardSvg(bytes, facts);
    }
    const auto size = engine::pngHeaderSize(bytes);
    if (!size) {
        return "not a PNG file";
    }
    return engine::rasterSizeProblem(size->first, size->second);
}

// The settings panel's website button opens "website" by the game's own rule for links, so a
// value the rule refuses leaves the button doing nothing but log a line.
std::optional<std::string> websiteProblem(const engine::Settings& settings) {
    const auto website = settings.text("website");
    if (website) {
        if (auto refusal = engine::linkRefusal(*website)) {
            return "the game does not open it: " + *refusal;
        }
        return std::nullopt;
    }
    // The key is present but holds another kind of value, which gets its own message: "website": 5
    // gives "expected a text", not "missing".
    if (settings.number("website") || settings.flag("website")) {
        return std::string("expected a text");
    }
    return std::string("missing: the settings panel's website button opens it");
}

} // namespace

void checkSettingsFile(const engine::AssetPaths& assets, std::vector<LoadProblem>& problems) {
    // The same reading as the game's start, without installing the settings.
    std::vector<std::string> found;
    // When loading fails, the problems it left in found are what gets reported; the service and
    // website checks need loaded settings and are skipped.
    const auto settings = engine::Settings::load(assets.root / "settings.json", found);
    if (settings) {
        found = engine::services::ServiceSettings::check(*settings);
    }
    if (settings) {
        if (auto problem = websiteProblem(*settings)) {
            found.push_back("settings.json: website: " + *problem);
        }
    }
    for (const std::string& problem : found) {
        // Each already starts "settings.json: ".
        const std::string prefix = "settings.json: ";
        // The file has its own field in LoadProblem, so the prefix is cut to avoid naming it
        // twice: "settings.json: website: expected a text" is stored as "website: expected a
        // text". A message without the prefix is kept whole.
        const bool named = problem.starts_with(prefix);
        problems.push_back(
            {"settings.json", "", "", named ? problem.substr(prefix.size()) : problem});
    }
}

void checkFolderEntries(const engine::AssetPaths& assets, std::vector<LoadProblem>& problems) {
    for (const char* name : {"scenes", "prefabs"}) {
        const fs::path folder = assets.root / name;
        std::error_code error;
        if (!fs::exists(folder, error)) {
            continue; // a missing scenes folder is allTargets' problem; prefabs are optional
        }
        for (const fs::path& entry : entries(assets, folder, problems)) {
            // jsonFiles in SceneCheck.cpp passes over such entries silently, so they are reported
            // here. A folder called "Map.json" counts, while a link to a regular file passes,
            // since is_regular_file follows links.
            if (entry.extension() == ".json" && !fs::is_regular_file(entry, error)) {
                problems.push_back({relative(assets, entry), "", "",
                                    "is " + whatItIs(entry) + ", not a file the game can read"});
            }
        }
    }
}

void checkSpriteFiles(const engine::AssetPaths& assets, std::vector<LoadProblem>& problems) {
    const fs::path art = assets.root / "art";
    std::error_code error;
    if (!fs::is_directory(art, error)) {
        return;
    }
    std::vector<fs::path> sprites;
    fs::recursive_directory_iterator it(art, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& file = it->path();
        // Only the name is looked at here, so a folder called "logo.png" is collected too and
        // reported in the loop below.
        if (file.extension() == ".svg" || file.extension() == ".png") {
            sprites.push_back(file);
        }
    }
    // Must come before the loop below, which reuses error and would overwrite it. Sprites
    // collected before the failure are still checked.
    if (error) {
        problems.push_back({"art", "", "", "cannot be read: " + error.message()});
    }
    std::sort(sprites.begin(), sprites.end());
    for (const fs::path& file : sprites) {
        // Tested before the contents are read, because opening a pipe or a device could block or
        // never reach an end.
        if (!fs::is_regular_file(file, error)) {
            problems.push_back({relative(assets, file), "", "",
                                "is " + whatItIs(file) + ", not a sprite file the game can read"});
        } else if (auto problem = spriteProblem(file)) {
            problems.push_back(
                {relative(assets, file), "", "", "the game cannot draw it: " + *problem});
        }
    }
}

void checkLinksOut(const engine::AssetPaths& assets, std::vector<LoadProblem>& problems) {
    std::error_code error;
    std::vector<std::pair<fs::path, fs::path>> out;
    // Links to folders are not followed: each link is judged where it stands.
    fs::recursive_directory_iterator it(assets.root, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_symlink(error)) {
            // A link that stays inside the root yields no target and is not a problem.
            if (auto target = assets.linkedOutOfRoot(it->path())) {
                out.emplace_back(it->path(), *target);
            }
        }
    }
    // Pairs sort by the link's path first, so the report follows the place of the links, not their
    // targets.
    std::sort(out.begin(), out.end());
    for (const auto& [link, target] : out) {
        problems.push_back({relative(assets, link), "", "",
                            "a link out of the assets folder, to " + target.string()});
    }
}

std::vector<LoadProblem> checkContentFiles(const engine::AssetPaths& assets) {
    std::vector<LoadProblem> problems;
    checkSettingsFile(assets, problems);
    checkFolderEntries(assets, problems);
    checkSpriteFiles(assets, problems);
    checkLinksOut(assets, problems);
    return problems;
}

} // namespace app
