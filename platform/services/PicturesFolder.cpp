/*
 * Finds the user's pictures folder from a home folder and the user-dirs.dirs file. picturesFolder
 * picks the configuration folder, reads the file up to a size limit and passes its text to
 * picturesDirIn, which parses it line by line. When the file is unreadable, too large or names no
 * usable path, the answer falls back to Pictures under the home folder. Nothing here checks that
 * the resulting folder exists.
 */
#include "platform/services/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {

namespace {

constexpr std::string_view kKey = "XDG_PICTURES_DIR";
constexpr std::string_view kHome = "$HOME";
// A user-dirs.dirs file is a few lines; anything much larger is not one.
constexpr std::size_t kLargestFile = 64 * 1024;

// The carriage return counts as a blank, so files with CRLF line ends parse as well. The result
// points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The value of `KEY=value`: inside double quotes with \-escapes (as xdg-user-dirs-update writes
// it), or bare; none when the quotes do not close or the value holds a control character.
std::optional<std::string> valueOf(std::string_view raw) {
    std::string value;
    if (!raw.empty() && raw.front() == '"') {
        bool closed = false;
        for (std::size_t i = 1; i < raw.size(); ++i) {
            // The character after a backslash is taken as it is, so an escaped quote does not end
            // the value: "a\"b" gives a"b.
            if (raw[i] == '\\' && i + 1 < raw.size()) {
                value += raw[++i];
            } else if (raw[i] == '"') {
                // Only blanks may follow the closing quote; anything else, even a comment, makes
                // the value none.
                closed = trimmed(raw.substr(i + 1)).empty();
                break;
            } else {
                value += raw[i];
            }
        }
        if (!closed) {
            return std::nullopt;
        }
    } else {
        value = std::string(raw);
    }
    for (const char c : value) {
        // Without the cast, the bytes of UTF-8 letters would be negative where char is signed, and
        // would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return std::nullopt;
        }
    }
    return value;
}

// $HOME or $HOME/... expanded; an absolute path as it is; anything else none.
std::optional<std::filesystem::path> expanded(const std::string& value,
                                              const std::filesystem::path& home) {
    // The character after $HOME must be a slash or the end, so $HOMEWORK/x is not taken for the
    // home folder.
    if (value.compare(0, kHome.size(), kHome) == 0 &&
        (value.size() == kHome.size() || value[kHome.size()] == '/')) {
        if (home.empty() || !home.is_absolute()) {
            return std::nullopt;
        }
        // Appending an absolute path would replace the home folder, hence relative_path: with home
        // /home/u, $HOME/Bilder leaves /Bilder, then Bilder, and gives /home/u/Bilder. $HOME/
        // alone gives the home folder itself.
        const std::string rest = value.substr(kHome.size());
        return rest.find_first_not_of('/') == std::string::npos
                   ? home
                   : home / std::filesystem::path(rest).relative_path();
    }
    if (!value.empty() && value.front() == '/') {
        return std::filesystem::path(value);
    }
    return std::nullopt;
}

std::optional<std::string> readSmallFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    // One byte more than the limit is asked for, so a file of exactly 64 KiB passes and a larger
    // one is recognised without reading all of it.
    text.resize(kLargestFile + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestFile) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<std::filesystem::path> picturesDirIn(std::string_view userDirs,
                                                   const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    while (!userDirs.empty()) {
        const auto end = userDirs.find('\n');
        const std::string_view line =
            trimmed(userDirs.substr(0, end == std::string_view::npos ? userDirs.size() : end));
        // Steps past the newline as well; a last line without one empties the view and ends the
        // loop.
        userDirs.remove_prefix(end == std::string_view::npos ? userDirs.size() : end + 1);
        if (line.compare(0, kKey.size(), kKey) != 0) {
            continue; // another folder, a comment or a blank line
        }
        const std::string_view rest = trimmed(line.substr(kKey.size()));
        // Rejects longer keys that merely begin with this one, such as XDG_PICTURES_DIR_OLD=.
        if (rest.empty() || rest.front() != '=') {
            continue;
        }
        const std::optional<std::string> value = valueOf(trimmed(rest.substr(1)));
        // A later line that is no usable path leaves the folder unset, as it would a shell's.
        found = value ? expanded(*value, home) : std::nullopt;
    }
    return found;
}

std::optional<std::filesystem::path> picturesFolder(const char* home, const char* configHome) {
    // The null test must come first, as the others read the text.
    if (!home || !*home || home[0] != '/') {
        return std::nullopt;
    }
    const std::filesystem::path homeFolder(home);
    const std::filesystem::path config = configHome && configHome[0] == '/'
                                             ? std::filesystem::path(configHome)
                                             : homeFolder / ".config";
    if (const auto text = readSmallFile(config / "user-dirs.dirs")) {
        if (auto named = picturesDirIn(*text, homeFolder)) {
            return named;
        }
    }
    return homeFolder / "Pictures";
}

std::optional<std::filesystem::path> picturesFolder() {
    return picturesFolder(std::getenv("HOME"), std::getenv("XDG_CONFIG_HOME"));
}

} // namespace engine
