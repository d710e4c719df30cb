// A fresh folder under the system's temporary folder for one test, removed with it: for files
// that are generated rather than kept as fixtures (very large or very deep ones).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testing_support {

class ScratchFolder {
  public:
    // Makes a new empty folder.
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "wardrobe-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a scratch folder");
        }
        root_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder.
    const std::filesystem::path& root() const { return root_; }

    // Writes text to a file below the folder ("prefabs/tower.json"), making its folders.
    void write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path root_;
};

} // namespace testing_support
