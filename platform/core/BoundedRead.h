// Reading a content file within a size limit: a huge file (or a device) costs no more than the
// limit, and a pipe or a folder is never opened (a pipe would block the read).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads at most maxBytes + 1 bytes of a regular file, in pieces (one byte more than the limit
// tells the caller the file is past it); false and why ("no such file", "not a regular file",
// "cannot be opened", "cannot be read") otherwise.
bool readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes,
                     std::string& error);

} // namespace engine
