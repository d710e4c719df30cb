// A fresh folder under the system's temporary folder ($TMPDIR, else /tmp) for one test, removed
// with it however the test ends (a failed assertion returns, an exception unwinds): for files
// that are generated rather than kept as fixtures. Every test that needs a folder takes one, so
// that a run of the suites leaves nothing in the temporary folder (scripts/test checks it).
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
        // Its real path, so that a test that compares paths does not depend on how $TMPDIR
        // was written ("build/../tmp", a link).
        root_ = std::filesystem::canonical(pattern);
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
