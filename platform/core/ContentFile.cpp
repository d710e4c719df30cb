#include "platform/core/ContentFile.h"

#include "platform/core/ContentSource.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

namespace engine {

namespace {

// Read in pieces, so that a small file costs little and a huge one (or one whose size the
// stream cannot tell, such as a device) stops just past the budget.
constexpr std::size_t kPiece = 64 * 1024;

ContentBytes failed(ContentReadFailure failure, std::string error) {
    ContentBytes result;
    result.failure = failure;
    result.error = std::move(error);
    return result;
}

} // namespace

ContentBytes readContentFile(const std::filesystem::path& path, std::size_t maxBytes) {
    const std::string name = path.string();
    // Opening a pipe for reading waits for a writer: the game would hang on a scene or sprite
    // that is one. (A path that is no file at all is left to SDL: an Android package's assets.)
    std::error_code status;
    const auto type = std::filesystem::status(path, status).type();
    if (!status &&
        (type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket)) {
        return failed(ContentReadFailure::Unreadable,
                      "cannot read " + name + ": a pipe, not a file");
    }
    errno = 0;
    const std::unique_ptr<ContentStream> file = contentSource().open(path);
    if (!file) {
        // The source's own text would only repeat the name; the system's reason says why.
        const int reason = errno;
        return failed(ContentReadFailure::CannotOpen,
                      "cannot open " + name +
                          (reason != 0 ? std::string(": ") + std::strerror(reason) : ""));
    }
    ContentBytes result;
    // The size is only a hint for the first allocation: some streams do not know it.
    const std::int64_t size = file->size();
    const std::size_t limit = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    if (size > 0) {
        result.bytes.reserve(std::min(static_cast<std::size_t>(size), limit));
    }
    while (result.bytes.size() < limit) {
        const std::size_t want = std::min(kPiece, limit - result.bytes.size());
        const std::size_t had = result.bytes.size();
        result.bytes.resize(had + want);
        std::string why;
        const std::size_t got = file->read(result.bytes.data() + had, want, why);
        result.bytes.resize(had + got);
        if (got == 0) {
            // Zero is both the end and a failure; only a failure says why.
            if (!why.empty()) {
                return failed(ContentReadFailure::Unreadable, "cannot read " + name + ": " + why);
            }
            break;
        }
    }
    if (result.bytes.size() > maxBytes) {
        result.failure = ContentReadFailure::TooLarge;
        result.error = name + " is larger than " + byteSizeText(maxBytes) + ", the most read";
    }
    return result;
}

bool contentFileExists(const std::filesystem::path& path) {
    return contentSource().open(path) != nullptr;
}

std::string byteSizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    constexpr std::size_t kMiB = 1024 * kKiB;
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    if (bytes >= kKiB && bytes % kKiB == 0) {
        return std::to_string(bytes / kKiB) + " KiB";
    }
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace engine
