// SDL's RWops reader, which the game installs as core's content source: it reads what the C
// library's reader reads, tells a missing file from a folder as it does, and names the same
// program folder.
#include "platform/sdl/SdlContentSource.h"

#include "platform/core/ContentFile.h"
#include "platform/core/ContentSource.h"
#include "tests/support/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

// Swaps the content source that the engine's free functions read through, so each test exercises
// SDL's reader by calling those functions and not a reader object. The source is shared state: it
// is set before each test and put back to the default afterwards, or later tests in the process
// would inherit it.
class SdlContentSource : public testing::Test {
  protected:
    void SetUp() override { engine::useSdlContentSource(); }
    void TearDown() override { engine::useContentSource(nullptr); }
};

TEST_F(SdlContentSource, ReadsAFileWholeWithinItsBudgetAndStopsPastIt) {
    testing_support::ScratchFolder folder;
    const std::string text(300000, 'w');
    folder.write("art/big.svg", text);
    // The budget equals the file's size: exactly full still counts as whole.
    const auto whole = engine::readContentFile(folder.root() / "art/big.svg", 300000);
    ASSERT_TRUE(whole.ok()) << whole.error;
    EXPECT_EQ(whole.bytes, text);
    const auto past = engine::readContentFile(folder.root() / "art/big.svg", 1000);
    EXPECT_EQ(past.failure, engine::ContentReadFailure::TooLarge);
    // One byte beyond the budget is kept, which tells a file that is too large from one that just
    // fits.
    EXPECT_EQ(past.bytes.size(), 1001u);
    // This device never ends, so only the count of bytes read can stop the read.
    const auto endless = engine::readContentFile("/dev/zero", 100000);
    EXPECT_EQ(endless.bytes.size(), 100001u);
}

TEST_F(SdlContentSource, MissingFileAndFolderAreToldApart) {
    testing_support::ScratchFolder folder;
    // Writing a file beneath it makes Title.json a folder, despite its extension.
    folder.write("scenes/Title.json/inside.json", "{}");
    const auto missing = engine::readContentFile(folder.root() / "absent.json", 1000);
    EXPECT_EQ(missing.error, "cannot open " + (folder.root() / "absent.json").string() +
                                 ": No such file or directory");
    const auto inFolder = engine::readContentFile(folder.root() / "scenes/Title.json", 1000);
    EXPECT_EQ(inFolder.failure, engine::ContentReadFailure::Unreadable);
    EXPECT_TRUE(engine::contentFileExists(folder.root() / "scenes/Title.json/inside.json"));
    EXPECT_FALSE(engine::contentFileExists(folder.root() / "absent.json"));
}

TEST_F(SdlContentSource, NamesTheProgramFolderTheCLibrarysSourceNames) {
    const auto bySdl = engine::contentSource().programFolder();
    engine::useContentSource(nullptr);
    const auto byDefault = engine::contentSource().programFolder();
    // SDL's base path ends in a separator; appending "" gives the other one too, since "/a/b" and
    // "/a/b/" compare unequal even when normalised.
    EXPECT_EQ(bySdl.lexically_normal(), (byDefault / "").lexically_normal());
}

} // namespace
