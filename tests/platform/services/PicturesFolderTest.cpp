// The pictures folder by the XDG user-dirs rules: what a user-dirs.dirs file says, and what
// the environment falls back to.
#include "platform/services/PicturesFolder.h"

#include "tests/support/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(PicturesFolder, ReadsXdgPicturesDirAsXdgUserDirsWritesIt) {
    struct Case {
        const char* text;
        std::optional<std::filesystem::path> folder;
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann/Pictures"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n",
         "/home/ann/Bilder"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" Photos\"", "/home/ann/My \"Best\" Photos"},
        {"  XDG_PICTURES_DIR = \"/srv/photos\"  \r\n", "/srv/photos"},
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", "/home/ann/Pictures"}, // as a shell reads it
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ann"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ann"},
        // The last line that sets it counts.
        {"XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", "/home/ann/New"},
        // Relative paths are ignored, as the rules say; so is anything that is no path.
        {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"../Pictures\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/Pictures\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\n", std::nullopt}, // the quotes never close
        {"XDG_PICTURES_DIR=\"$HOME/a\tb\"\n", std::nullopt},   // a control character
        {"XDG_PICTURES_DIR=\"$HOME/Ok\"\nXDG_PICTURES_DIR=\"relative\"\n", std::nullopt},
        {"XDG_PICTURES_DIRS=\"/elsewhere\"\n", std::nullopt}, // another key
        {"#XDG_PICTURES_DIR=\"/commented\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::picturesDirIn(c.text, "/home/ann"), c.folder) << c.text;
    }
}

class PicturesFolderInHome : public testing::Test {
  protected:
    testing_support::ScratchFolder scratch;
    const std::string home = scratch.root().string();
};

TEST_F(PicturesFolderInHome, TheUserDirsFileOfTheConfigFolderNamesIt) {
    scratch.write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(engine::picturesFolder(home.c_str(), nullptr), scratch.root() / "Fotos");
    EXPECT_EQ(engine::picturesFolder(home.c_str(), ""), scratch.root() / "Fotos");

    // XDG_CONFIG_HOME moves the file; a relative XDG_CONFIG_HOME is ignored.
    scratch.write("elsewhere/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/shared\"\n");
    const std::string config = (scratch.root() / "elsewhere").string();
    EXPECT_EQ(engine::picturesFolder(home.c_str(), config.c_str()), "/srv/shared");
    EXPECT_EQ(engine::picturesFolder(home.c_str(), "elsewhere"), scratch.root() / "Fotos");
}

TEST_F(PicturesFolderInHome, WithoutAUsableFileItIsPicturesInTheHomeFolder) {
    // No file at all.
    EXPECT_EQ(engine::picturesFolder(home.c_str(), nullptr), scratch.root() / "Pictures");
    // A file that names a relative path, or names no pictures folder.
    scratch.write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"Pictures/here\"\n");
    EXPECT_EQ(engine::picturesFolder(home.c_str(), nullptr), scratch.root() / "Pictures");
    scratch.write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
    EXPECT_EQ(engine::picturesFolder(home.c_str(), nullptr), scratch.root() / "Pictures");
}

TEST(PicturesFolder, NoHomeFolderNoPicturesFolder) {
    EXPECT_EQ(engine::picturesFolder(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(engine::picturesFolder("", nullptr), std::nullopt);
    EXPECT_EQ(engine::picturesFolder("relative/home", nullptr), std::nullopt);
}

} // namespace
