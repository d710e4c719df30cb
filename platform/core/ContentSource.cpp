#include "platform/core/ContentSource.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

// A file read with the C library (what SDL's RWops does on a desktop and in the browser too).
class StdioStream : public ContentStream {
  public:
    explicit StdioStream(std::FILE* file) : file_(file) {}
    ~StdioStream() override { std::fclose(file_); }
    StdioStream(const StdioStream&) = delete;
    StdioStream& operator=(const StdioStream&) = delete;

    std::int64_t size() override {
        const long here = std::ftell(file_);
        if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0) {
            return -1;
        }
        const long end = std::ftell(file_);
        std::fseek(file_, here, SEEK_SET);
        return end;
    }

    std::size_t read(char* into, std::size_t count, std::string& error) override {
        errno = 0;
        const std::size_t got = std::fread(into, 1, count, file_);
        if (got == 0 && std::ferror(file_)) {
            error = errno != 0 ? std::strerror(errno) : "read error";
        }
        return got;
    }

  private:
    std::FILE* file_;
};

class StdioSource : public ContentSource {
  public:
    std::unique_ptr<ContentStream> open(const std::filesystem::path& path) override {
        std::FILE* file = std::fopen(path.string().c_str(), "rb");
        if (!file) {
            return nullptr;
        }
        return std::make_unique<StdioStream>(file);
    }

    std::filesystem::path programFolder() override {
#ifdef __EMSCRIPTEN__
        // The browser's file system has the page's files at its root.
        return "/";
#else
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::filesystem::path() : program.parent_path();
#endif
    }
};

StdioSource& stdioSource() {
    static StdioSource source;
    return source;
}

// Installed once at start-up and read from every thread that reads content.
std::atomic<ContentSource*> installed{nullptr};

} // namespace

ContentSource& contentSource() {
    ContentSource* source = installed.load(std::memory_order_acquire);
    return source ? *source : stdioSource();
}

void useContentSource(ContentSource* source) {
    installed.store(source, std::memory_order_release);
}

} // namespace engine
