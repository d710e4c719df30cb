// The camera's photos on a desktop: into PICTURES/Wardrobe, made when missing, a new name for
// every photo, and when they cannot be kept one line that names the folder and the reason,
// the game going on and nothing left behind.
#include "platform/sdl/PhotoAlbum.h"

#include "platform/core/Engine.h"
#include "platform/sdl/PhotoDesk.h"
#include "platform/ui/PhotoRequest.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/platform/ScratchFolder.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <regex>
#include <sys/resource.h>
#include <unistd.h>

namespace {

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            names.push_back(std::filesystem::relative(entry.path(), folder).string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

const std::time_t kWhen = 1767052800; // any second will do

class PhotoAlbumTest : public testing::Test {
  protected:
    void SetUp() override {
        t.game.loadSceneText("Stage", testing_support::sceneJson(R"(
            {"name": "Room", "size": [720, 1280], "sprite": "test/square"})"));
        engine::forgetPhotoRequest();
    }

    // A press of the camera button: the request, then the back end's answer after the frame.
    std::optional<engine::TakenPhoto> press(engine::PhotoAlbum& album) {
        engine::requestPhoto({});
        t.game.frames(1);
        return engine::answerPhotoRequest(t.game.engine(), album, kWhen);
    }

    testing_support::ScratchFolder home;
    sdl_testing::OffscreenGame t;
};

TEST_F(PhotoAlbumTest, TwoPressesMakeTwoPhotosInAFolderMadeForThem) {
    engine::FolderAlbum album(home.root() / "Pictures");
    ASSERT_FALSE(std::filesystem::exists(home.root() / "Pictures"));
    const auto first = press(album);
    const auto second = press(album);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->kept && second->kept);
    // The names are local time: the second photo of the same second takes -2.
    const auto files = filesIn(home.root() / "Pictures");
    ASSERT_EQ(files.size(), 3u) << testing::PrintToString(files);
    EXPECT_EQ(files[0], "Wardrobe");
    const std::regex name(R"(Wardrobe/wardrobe-\d{8}-\d{6}(-2)?\.png)");
    EXPECT_TRUE(std::regex_match(files[1], name)) << files[1];
    EXPECT_TRUE(std::regex_match(files[2], name)) << files[2];
    // "-2.png" sorts before ".png".
    EXPECT_EQ(files[1], files[2].substr(0, files[2].size() - 4) + "-2.png");
    EXPECT_EQ(album.lastFile(), home.root() / "Pictures" / files[1]);
    const sdl_testing::Picture photo = sdl_testing::readPng(album.lastFile());
    EXPECT_EQ(photo.w, 720);
    EXPECT_EQ(photo.h, 1280);
    EXPECT_TRUE(t.game.errors().empty());
    EXPECT_FALSE(engine::answerPhotoRequest(t.game.engine(), album, kWhen))
        << "no photo without a press";
}

TEST_F(PhotoAlbumTest, AFolderThatCannotBeMadeIsOneLineAndTheGameGoesOn) {
    // A file where the pictures folder would be: its Wardrobe folder cannot be made (as root,
    // who may write anywhere, a folder without write permission would not stop the write).
    home.write("Pictures", "not a folder");
    engine::FolderAlbum album(home.root() / "Pictures");
    const auto taken = press(album);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->kept);
    ASSERT_EQ(t.game.errors().size(), 1u);
    EXPECT_EQ(t.game.errors()[0].rfind("cannot save the photo in " +
                                           (home.root() / "Pictures/Wardrobe").string() + ": ",
                                       0),
              0u)
        << t.game.errors()[0];
    t.game.frames(3);
    EXPECT_EQ(filesIn(home.root()), std::vector<std::string>{"Pictures"});
}

TEST_F(PhotoAlbumTest, AFolderWithoutWritePermissionIsOneLineAndNoFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder; the folder-in-the-way test stands in";
    }
    engine::FolderAlbum album(home.root() / "Pictures");
    std::filesystem::create_directories(album.folder());
    std::filesystem::permissions(album.folder(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
    const auto taken = press(album);
    std::filesystem::permissions(album.folder(), std::filesystem::perms::owner_all);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->kept);
    EXPECT_TRUE(filesIn(album.folder()).empty());
    ASSERT_EQ(t.game.errors().size(), 1u);
    EXPECT_EQ(t.game.errors()[0].rfind("cannot save the photo in " + album.folder().string(), 0),
              0u)
        << t.game.errors()[0];
}

TEST_F(PhotoAlbumTest, AFullDiskLeavesNoFileBehind) {
    engine::FolderAlbum album(home.root() / "Pictures");
    std::filesystem::create_directories(album.folder());
    // Files may grow to 1 KiB only, as on a full disk: the write fails part way (EFBIG; the
    // signal that would end the process is ignored meanwhile).
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 1024;
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto taken = press(album);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->kept);
    EXPECT_TRUE(filesIn(album.folder()).empty()) << testing::PrintToString(filesIn(album.folder()));
    ASSERT_EQ(t.game.errors().size(), 1u);
    EXPECT_EQ(
        t.game.errors()[0].rfind("cannot save the photo in " + album.folder().string() + ": ", 0),
        0u)
        << t.game.errors()[0];
    t.game.frames(3);
    EXPECT_TRUE(press(album)->kept) << "once there is room again, photos are kept";
}

TEST_F(PhotoAlbumTest, WithoutAHomeFolderNothingIsWritten) {
    engine::FolderAlbum album(std::nullopt);
    const auto taken = press(album);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->kept);
    ASSERT_EQ(t.game.errors().size(), 1u);
    EXPECT_NE(t.game.errors()[0].find("no pictures folder"), std::string::npos);
}

} // namespace
