#include "platform/core/ContentFile.h"

#include <SDL.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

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
    SDL_RWops* file = SDL_RWFromFile(name.c_str(), "rb");
    if (!file) {
        // SDL's own text only repeats the name; the system's reason says why.
        const int reason = errno;
        return failed(ContentReadFailure::CannotOpen,
                      "cannot open " + name +
                          (reason != 0 ? std::string(": ") + std::strerror(reason) : ""));
    }
    ContentBytes result;
    // The size is only a hint for the first allocation: some streams do not know it.
    const Sint64 size = SDL_RWsize(file);
    const std::size_t limit = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    if (size > 0) {
        result.bytes.reserve(std::min(static_cast<std::size_t>(size), limit));
    }
    while (result.bytes.size() < limit) {
        const std::size_t want = std::min(kPiece, limit - result.bytes.size());
        const std::size_t had = result.bytes.size();
        result.bytes.resize(had + want);
        SDL_ClearError();
        const std::size_t got = SDL_RWread(file, result.bytes.data() + had, 1, want);
        result.bytes.resize(had + got);
        if (got == 0) {
            // Zero is both the end and a failure; only a failure leaves an error behind.
            const std::string why = SDL_GetError();
            if (!why.empty()) {
                SDL_RWclose(file);
                return failed(ContentReadFailure::Unreadable, "cannot read " + name + ": " + why);
            }
            break;
        }
    }
    SDL_RWclose(file);
    if (result.bytes.size() > maxBytes) {
        result.failure = ContentReadFailure::TooLarge;
        result.error = name + " is larger than " + byteSizeText(maxBytes) + ", the most read";
    }
    return result;
}

bool contentFileExists(const std::filesystem::path& path) {
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!file) {
        return false;
    }
    SDL_RWclose(file);
    return true;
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
