/*
 * Writes a file so that its name leads to either the old content or the complete new content, not
 * to a half-written mix. The bytes go to a temporary file in the same folder, are flushed, and
 * only then take the target's name by rename or link, which work only within one file system.
 * Temporary names carry the writer's process id, by which each write first clears away those of
 * processes that have ended.
 */
#include "platform/core/WholeFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Call this before any other system call, which could overwrite errno.
std::string lastError() {
    return std::strerror(errno);
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// A name beside the target that no other writer of this process or another uses.
std::filesystem::path temporaryBeside(const std::filesystem::path& file) {
    // The process id separates processes and the atomic count separates threads: process 4711
    // first writes a.json as a.json.tmp-4711-0.
    static std::atomic<unsigned> count{0};
    std::filesystem::path temp = file;
    temp +=
        std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(count++);
    return temp;
}

// write() may take only part of the bytes, so the loop continues with the rest; a signal that
// interrupts it is no failure.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

#ifndef __EMSCRIPTEN__
bool allDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that made a temporary file named NAME.tmp-PID-N, or 0 when the name is not one.
pid_t writerOf(std::string_view name) {
    // The last mark counts, and a target name must precede it. From a.json.tmp-4711-2 the rest is
    // 4711-2, which gives 4711.
    const auto mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) {
        return 0;
    }
    const std::string_view rest = name.substr(mark + kTemporaryMark.size());
    const auto dash = rest.find('-');
    // Nine digits at most, so 999999999 still fits a 32-bit pid_t and std::stol cannot overflow.
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) ||
        !allDigits(rest.substr(dash + 1)) || dash > 9) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

// Signal 0 delivers nothing and only tests for the process. An id reused by a newer process counts
// as running, so the file stays for a later sweep.
bool processRuns(pid_t pid) {
    // EPERM: it runs, as another user's process.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}
#endif

} // namespace

std::size_t removeLeftoverTemporaries(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
    // The page's file system lives as long as the page: nothing is left over from before.
    (void)folder;
    return 0;
#else
    std::size_t removed = 0;
    std::error_code error;
    // A bare file name has an empty parent path, meaning the current folder. A folder that cannot
    // be opened ends the loop at once.
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    for (auto end = std::filesystem::directory_iterator(); !error && entries != end;
         entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        const pid_t writer = writerOf(path.filename().string());
        std::error_code ignored;
        // This process's own files are spared because another thread may be writing one.
        // is_regular_file follows links, hence the separate symlink test.
        if (writer > 0 && writer != ::getpid() && entries->is_regular_file(ignored) &&
            !entries->is_symlink(ignored) && !processRuns(writer) &&
            std::filesystem::remove(path, ignored)) {
            ++removed;
        }
    }
    return removed;
#endif
}

bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                    ExistingFile existing) {
    struct stat target {};
    if (::stat(file.c_str(), &target) == 0) {
        if (!S_ISREG(target.st_mode)) {
            error = "not a regular file";
            return false;
        }
        // Gives a clear message early; a file that appears after this check is still caught by
        // link() below.
        if (existing == ExistingFile::Keep) {
            error = "the file exists already";
            return false;
        }
    }
    removeLeftoverTemporaries(file.parent_path());
    const std::filesystem::path temp = temporaryBeside(file);
    // O_EXCL refuses a name that already exists, even as a symbolic link.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make " + temp.filename().string() + " beside it: " + lastError();
        return false;
    }
    // Flushed before the file takes its final name, as a crash could otherwise leave that name on
    // missing content.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) {
        error = lastError();
    }
    // close() can report a late write error; an earlier error keeps its message.
    if (::close(fd) != 0 && ok) {
        error = lastError();
        ok = false;
    }
    if (ok) {
        // Keep: link() fails when the target exists, where rename() would replace it.
        const bool placed = existing == ExistingFile::Keep
                                ? ::link(temp.c_str(), file.c_str()) == 0
                                : ::rename(temp.c_str(), file.c_str()) == 0;
        if (!placed) {
            error = lastError();
            ok = false;
        }
    }
    // After link() the file has two names and the temporary one must go; after a successful
    // rename() it is already gone.
    if (!ok || existing == ExistingFile::Keep) {
        ::unlink(temp.c_str());
    }
    return ok;
}

} // namespace engine
