// Reading the game's content files: scenes, prefabs, settings, sprites and sounds all come
// through this one reader, over core's ContentSource (in the game, SDL's RWops). On a desktop a
// content path is a file; in an Android package the content is the package's assets, which are
// not files at all and which SDL_RWFromFile opens for relative paths. Every read is bounded: a
// file larger than its reader's budget is refused before more than one byte past the budget is
// held.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Why a content file was not read whole.
enum class ContentReadFailure {
    None,       // read whole
    CannotOpen, // missing, or not allowed to be opened
    TooLarge,   // longer than the budget it was read with
    Unreadable, // opened, but reading failed (a folder, an I/O error), or a pipe
};

// A content file's bytes, or why it was not read.
struct ContentBytes {
    // The whole file when ok(). Past the budget, the first maxBytes + 1 bytes (enough to tell
    // that the file is too large); otherwise empty.
    std::string bytes;
    ContentReadFailure failure = ContentReadFailure::None;
    // One line naming the file and, for a file past its budget, the budget; empty when ok().
    std::string error;

    bool ok() const { return failure == ContentReadFailure::None; }
};

// Reads a content file of at most maxBytes bytes.
ContentBytes readContentFile(const std::filesystem::path& path, std::size_t maxBytes);

// True when the content file can be opened (it may still fail to read).
bool contentFileExists(const std::filesystem::path& path);

// A size for a message: "4 MiB", "512 KiB", "300 bytes" (whole units only, else the smaller).
std::string byteSizeText(std::size_t bytes);

} // namespace engine
