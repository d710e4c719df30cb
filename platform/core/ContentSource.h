// Where content files and the program's folder come from. Core reads them through this small
// interface and links no SDL: its own source reads files with the C library; the SDL back end
// installs its RWops reader (platform/sdl/SdlContentSource.h), which also opens an Android
// package's assets, which are not files, and asks SDL where the program is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// One content file open for reading.
class ContentStream {
  public:
    virtual ~ContentStream() = default;
    // The length in bytes, or a negative number when the stream cannot tell (a device).
    virtual std::int64_t size() = 0;
    // Reads up to count bytes into `into` and returns how many; zero at the end and on a
    // failure, which leaves its reason in `error` (left empty at the end).
    virtual std::size_t read(char* into, std::size_t count, std::string& error) = 0;
};

// Opens content files and says where the program is.
class ContentSource {
  public:
    virtual ~ContentSource() = default;
    // The file opened for reading, or null with errno set to the system's reason when it can be.
    virtual std::unique_ptr<ContentStream> open(const std::filesystem::path& path) = 0;
    // The running program's folder, or empty where it cannot be told (Android).
    virtual std::filesystem::path programFolder() = 0;
};

// The source every content read goes through: the one installed, else the C library's.
ContentSource& contentSource();

// Makes `source` the one every later read goes through (null: the C library's again). Install
// it at start-up, before any worker reads; it must outlive every read.
void useContentSource(ContentSource* source);

} // namespace engine
