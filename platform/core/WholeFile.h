// Writing a file whole or not at all: the bytes go to a temporary file beside the target, are
// flushed to the disk, and only then renamed into place, so a full disk or a write error leaves
// whatever was at the target untouched and is reported, never taken for success.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What to do when the target exists already.
enum class ExistingFile { Replace, Keep };

// Writes bytes as the file, whole (first removing, beside it, what earlier writes of processes
// that have ended left of their temporary files: removeLeftoverTemporaries); false and the reason
// when it cannot (the temporary file is removed then). A target that exists but is no regular file
// (a folder, a device such as /dev/full) is refused. With ExistingFile::Keep an existing target is
// a failure too.
bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                    ExistingFile existing = ExistingFile::Replace);

// Removes from a folder the temporary files of writeWholeFile ("shot.png.tmp-PID-N") whose
// process no longer runs: a write killed between making and renaming its file leaves one.
// Files of processes that still run (their writes may be under way) and every other file stay.
// Returns how many were removed.
std::size_t removeLeftoverTemporaries(const std::filesystem::path& folder);

} // namespace engine
