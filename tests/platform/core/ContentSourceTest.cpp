// Core reads content through the source installed (the SDL back end's in the game), and
// through the C library's files when none is: every read and existence check, and the program's
// folder the content is looked for from.
#include "platform/core/ContentSource.h"

#include "platform/core/Assets.h"
#include "platform/core/ContentFile.h"
#include "tests/support/platform/ScratchFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A stand-in for a package's assets: one named file that is not on the disk.
class OneFileSource : public engine::ContentSource {
  public:
    class Stream : public engine::ContentStream {
      public:
        explicit Stream(std::string text) : text_(std::move(text)) {}
        std::int64_t size() override { return -1; } // as a stream that cannot tell
        std::size_t read(char* into, std::size_t count, std::string&) override {
            const std::size_t got = std::min(count, text_.size() - at_);
            std::memcpy(into, text_.data() + at_, got);
            at_ += got;
            return got;
        }

      private:
        std::string text_;
        std::size_t at_ = 0;
    };

    std::unique_ptr<engine::ContentStream> open(const std::filesystem::path& path) override {
        if (path != "assets/scenes/Title.json") {
            errno = ENOENT;
            return nullptr;
        }
        return std::make_unique<Stream>("{\"objects\": []}");
    }
    std::filesystem::path programFolder() override { return {}; }
};

class InstalledSource : public testing::Test {
  protected:
    void TearDown() override { engine::useContentSource(nullptr); }
    OneFileSource source;
};

TEST_F(InstalledSource, EveryReadGoesThroughIt) {
    engine::useContentSource(&source);
    const auto read = engine::readContentFile("assets/scenes/Title.json", 1000);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.bytes, "{\"objects\": []}");
    EXPECT_TRUE(engine::contentFileExists("assets/scenes/Title.json"));
    const auto missing = engine::readContentFile("assets/scenes/Menu.json", 1000);
    EXPECT_EQ(missing.failure, engine::ContentReadFailure::CannotOpen);
    EXPECT_EQ(missing.error, "cannot open assets/scenes/Menu.json: No such file or directory");
}

TEST_F(InstalledSource, ItsBudgetHoldsForAStreamThatCannotTellItsSize) {
    engine::useContentSource(&source);
    const auto read = engine::readContentFile("assets/scenes/Title.json", 4);
    EXPECT_EQ(read.failure, engine::ContentReadFailure::TooLarge);
    EXPECT_EQ(read.bytes, "{\"obj"); // one byte past the budget, to tell it is too large
}

TEST_F(InstalledSource, WithoutAProgramFolderTheContentRootIsRelative) {
    engine::useContentSource(&source);
    const auto searched = engine::AssetPaths::searched();
    ASSERT_FALSE(searched.empty());
    EXPECT_EQ(searched.front(), std::filesystem::path());
}

TEST_F(InstalledSource, UninstalledTheFilesAreReadAgain) {
    testing_support::ScratchFolder folder;
    folder.write("Title.json", "{}");
    engine::useContentSource(&source);
    EXPECT_FALSE(engine::contentFileExists(folder.root() / "Title.json"));
    engine::useContentSource(nullptr);
    EXPECT_TRUE(engine::contentFileExists(folder.root() / "Title.json"));
    EXPECT_EQ(engine::readContentFile(folder.root() / "Title.json", 100).bytes, "{}");
}

TEST(DefaultSource, TheProgramFolderIsThisTestProgramsOwn) {
    const auto folder = engine::contentSource().programFolder();
    EXPECT_TRUE(std::filesystem::exists(folder / "platform_tests")) << folder;
}

} // namespace
