#include "platform/core/WholeFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string lastError() {
    return std::strerror(errno);
}

// A name beside the target that no other writer of this process or another uses.
std::filesystem::path temporaryBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> count{0};
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
    return temp;
}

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

} // namespace

bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                    ExistingFile existing) {
    struct stat target {};
    if (::stat(file.c_str(), &target) == 0) {
        if (!S_ISREG(target.st_mode)) {
            error = "not a regular file";
            return false;
        }
        if (existing == ExistingFile::Keep) {
            error = "the file exists already";
            return false;
        }
    }
    const std::filesystem::path temp = temporaryBeside(file);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make " + temp.filename().string() + " beside it: " + lastError();
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) {
        error = lastError();
    }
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
    if (!ok || existing == ExistingFile::Keep) {
        ::unlink(temp.c_str());
    }
    return ok;
}

} // namespace engine
