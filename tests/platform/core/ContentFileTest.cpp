// The one reader of content files: a file is read whole within its budget and refused past
// it, holding no more than one byte beyond it, even from a stream that never ends; a missing
// file and a folder are told apart, each error naming the file. And the content folder the
// game finds from this build's programs is the staged one.
#include "platform/core/ContentFile.h"

#include "platform/core/Assets.h"
#include "tests/support/platform/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using engine::ContentReadFailure;
using engine::readContentFile;

struct ReadCase {
    const char* name;
    std::size_t fileBytes;
    std::size_t budget;
    ContentReadFailure failure;
    std::size_t bytesHeld;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ContentRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ContentRead, HoldsTheFileWithinItsBudgetAndAtMostOneByteMorePastIt) {
    const ReadCase& c = GetParam();
    testing_support::ScratchFolder folder;
    std::string text(c.fileBytes, 'x');
    for (std::size_t i = 0; i < text.size(); i += 997) {
        text[i] = static_cast<char>('a' + i % 26); // not all one byte, so order is checked too
    }
    folder.write("file.bin", text);
    const auto read = readContentFile(folder.root() / "file.bin", c.budget);
    EXPECT_EQ(read.failure, c.failure);
    EXPECT_EQ(read.ok(), c.failure == ContentReadFailure::None);
    ASSERT_EQ(read.bytes.size(), c.bytesHeld);
    EXPECT_EQ(read.bytes, text.substr(0, c.bytesHeld));
    if (c.failure == ContentReadFailure::None) {
        EXPECT_EQ(read.error, "");
    } else {
        EXPECT_NE(read.error.find((folder.root() / "file.bin").string()), std::string::npos)
            << read.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ContentRead,
    testing::Values(ReadCase{"Empty", 0, 100, ContentReadFailure::None, 0},
                    ReadCase{"Small", 10, 100, ContentReadFailure::None, 10},
                    ReadCase{"AtTheBudget", 100, 100, ContentReadFailure::None, 100},
                    ReadCase{"OnePast", 101, 100, ContentReadFailure::TooLarge, 101},
                    // Larger than one piece of the reader, and far past the budget.
                    ReadCase{"ManyPiecesWithin", 300000, 300000, ContentReadFailure::None, 300000},
                    ReadCase{"FarPast", 1000000, 200000, ContentReadFailure::TooLarge, 200001}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentFile, PastTheBudgetTheErrorNamesTheLimit) {
    testing_support::ScratchFolder folder;
    folder.write("big.svg", std::string(3 * 1024 * 1024, ' '));
    const auto read = readContentFile(folder.root() / "big.svg", 2 * 1024 * 1024);
    EXPECT_EQ(read.error,
              (folder.root() / "big.svg").string() + " is larger than 2 MiB, the most read");
}

TEST(ContentFile, AStreamWithoutEndStopsJustPastTheBudget) {
    // /dev/zero tells no size and never ends: only the budget stops the read.
    const auto read = readContentFile("/dev/zero", 100000);
    EXPECT_EQ(read.failure, ContentReadFailure::TooLarge);
    EXPECT_EQ(read.bytes.size(), 100001u);
}

TEST(ContentFile, MissingFileAndFolderAreToldApart) {
    testing_support::ScratchFolder folder;
    folder.write("scenes/Title.json/inside.json", "{}"); // a folder where a scene file should be
    const auto missing = readContentFile(folder.root() / "absent.json", 1000);
    EXPECT_EQ(missing.failure, ContentReadFailure::CannotOpen);
    EXPECT_EQ(missing.error, "cannot open " + (folder.root() / "absent.json").string() +
                                 ": No such file or directory");
    const auto inFolder = readContentFile(folder.root() / "scenes/Title.json", 1000);
    EXPECT_EQ(inFolder.failure, ContentReadFailure::Unreadable);
    EXPECT_TRUE(inFolder.bytes.empty());
    EXPECT_TRUE(
        inFolder.error.starts_with("cannot read " + (folder.root() / "scenes/Title.json").string()))
        << inFolder.error;

    EXPECT_TRUE(engine::contentFileExists(folder.root() / "scenes/Title.json/inside.json"));
    EXPECT_FALSE(engine::contentFileExists(folder.root() / "absent.json"));
}

TEST(ContentFile, APipeIsRefusedWithoutWaitingForAWriter) {
    testing_support::ScratchFolder folder;
    const auto pipe = folder.root() / "Title.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opened, this would wait for a writer for ever.
    const auto read = readContentFile(pipe, 1000);
    EXPECT_EQ(read.failure, ContentReadFailure::Unreadable);
    EXPECT_EQ(read.error, "cannot read " + pipe.string() + ": a pipe, not a file");
}

TEST(ContentFile, SizesInMessagesUseWholeUnits) {
    EXPECT_EQ(engine::byteSizeText(4 * 1024 * 1024), "4 MiB");
    EXPECT_EQ(engine::byteSizeText(512 * 1024), "512 KiB");
    EXPECT_EQ(engine::byteSizeText(1536 * 1024), "1536 KiB");
    EXPECT_EQ(engine::byteSizeText(1000), "1000 bytes");
    EXPECT_EQ(engine::byteSizeText(1), "1 byte");
}

// The test programs lie one folder below the build folder, as the game does (app/), so they
// find the content where the game finds it: staged by the build at ../share/wardrobe.
TEST(ContentFolder, ThisBuildsProgramsFindTheStagedContentWithItsSounds) {
    const auto found = engine::AssetPaths::find();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->root, std::filesystem::path(WARDROBE_STAGED_CONTENT));
    EXPECT_EQ(found->sounds, found->root / "sounds");
    EXPECT_TRUE(engine::contentFileExists(found->scene("Title")));
    EXPECT_TRUE(engine::contentFileExists(found->sound("music")));
    EXPECT_TRUE(found->sprite("bg/title").has_value());
}

} // namespace
