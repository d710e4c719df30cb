/*
 * Serves content files through SDL: the source opens a path as an RWops and wraps it in a stream
 * that owns and closes it. A path that cannot be opened gives null, an unknown program folder an
 * empty path.
 */
#include "platform/sdl/SdlContentSource.h"

#include "platform/core/ContentSource.h"

#include <SDL.h>

namespace engine {

namespace {

class RwStream : public ContentStream {
  public:
    explicit RwStream(SDL_RWops* file) : file_(file) {}
    ~RwStream() override { SDL_RWclose(file_); }
    RwStream(const RwStream&) = delete;
    RwStream& operator=(const RwStream&) = delete;

    std::int64_t size() override { return SDL_RWsize(file_); }

    std::size_t read(char* into, std::size_t count, std::string& error) override {
        // An error left by an earlier SDL call would otherwise make a plain end look like a
        // failure.
        SDL_ClearError();
        const std::size_t got = SDL_RWread(file_, into, 1, count);
        if (got == 0) {
            // Zero is both the end and a failure; only a failure leaves an error behind.
            error = SDL_GetError();
        }
        return got;
    }

  private:
    SDL_RWops* file_;
};

class SdlContentSource : public ContentSource {
  public:
    std::unique_ptr<ContentStream> open(const std::filesystem::path& path) override {
        SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
        if (!file) {
            return nullptr;
        }
        return std::make_unique<RwStream>(file);
    }

    std::filesystem::path programFolder() override {
        char* base = SDL_GetBasePath();
        if (!base) {
            return {};
        }
        std::filesystem::path folder(base);
        // The path has its own copy; SDL's string is the caller's to free.
        SDL_free(base);
        return folder;
    }
};

} // namespace

void useSdlContentSource() {
    // Static, so that the address handed over stays valid after this call.
    static SdlContentSource source;
    useContentSource(&source);
}

} // namespace engine
