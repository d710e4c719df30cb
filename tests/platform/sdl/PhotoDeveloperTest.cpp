// Photos developed behind the game: kept in the folder once the worker is done, one after
// another, the log lines written by the thread that takes them, and nothing lost at the end.
#include "platform/sdl/PhotoDeveloper.h"

#include "platform/core/Engine.h"
#include "platform/sdl/PhotoAlbum.h"
#include "platform/ui/PhotoRequest.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

// Each develop call passes this same second, so two photos in one test also need different file
// names to both survive.
const std::time_t kWhen = 1767052800; // any second will do

class PhotoDeveloperTest : public testing::Test {
  protected:
    void SetUp() override {
        t.game.loadSceneText("Stage", testing_support::sceneJson(R"(
            {"name": "Room", "size": [720, 1280], "sprite": "test/square"})"));
        t.renderer.draw(t.game.engine());
    }

    // The photo is drawn on the test's own thread with the game's renderer; develop then receives
    // the finished surface.
    engine::SurfacePtr photo() {
        return engine::drawStagePhoto(t.game.engine(), {}, t.canvas.renderer(), t.renderer);
    }

    // A folder that was never made counts as 0, where the iterator alone would throw.
    std::size_t filesIn(const std::filesystem::path& folder) const {
        std::size_t n = 0;
        if (std::filesystem::is_directory(folder)) {
            for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
                ++n;
            }
        }
        return n;
    }

    testing_support::ScratchFolder home;
    sdl_testing::OffscreenGame t;
};

TEST_F(PhotoDeveloperTest, TwoPhotosAreKeptBehindTheGameAndTakenInTurn) {
    auto album = std::make_unique<engine::FolderAlbum>(home.root() / "Pictures");
    // The folder is read before the move, which leaves album null.
    const std::filesystem::path folder = album->folder();
    engine::DevelopingBehind developer(std::move(album));
    developer.develop(photo(), kWhen);
    developer.develop(photo(), kWhen);
    // Without this wait the count below could find 0 or 1 files, depending on how far the worker
    // has come.
    developer.finish();
    EXPECT_EQ(filesIn(folder), 2u);
    // Each answer is handed out once and carries its pixels along, so the photo can still be shown
    // after it was written.
    for (int i = 0; i < 2; ++i) {
        const std::optional<engine::TakenPhoto> taken = developer.takeDeveloped();
        ASSERT_TRUE(taken) << "photo " << i;
        EXPECT_TRUE(taken->kept);
        ASSERT_TRUE(taken->pixels);
        EXPECT_EQ(taken->pixels->w, 720);
    }
    EXPECT_FALSE(developer.takeDeveloped()) << "two photos, two answers";
    EXPECT_TRUE(t.game.errors().empty());
}

TEST_F(PhotoDeveloperTest, APhotoThatCannotBeSavedIsOneLineWhenTaken) {
    // A plain file takes the place of the pictures folder, so the Wardrobe folder inside it cannot
    // be made.
    home.write("Pictures", "not a folder");
    engine::DevelopingBehind developer(
        std::make_unique<engine::FolderAlbum>(home.root() / "Pictures"));
    developer.develop(photo(), kWhen);
    developer.finish();
    // The work is over once finish returns, so the failure has already happened; its line appears
    // only when takeDeveloped collects the answer on this thread.
    EXPECT_TRUE(t.game.errors().empty()) << "the worker writes no line itself";
    const std::optional<engine::TakenPhoto> taken = developer.takeDeveloped();
    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->kept);
    ASSERT_EQ(t.game.errors().size(), 1u);
    // Searching backwards from position 0 matches only at the start of the line, so this checks
    // the prefix and leaves the reason's wording open.
    EXPECT_EQ(t.game.errors()[0].rfind("cannot save the photo in " +
                                           (home.root() / "Pictures/Wardrobe").string() + ": ",
                                       0),
              0u)
        << t.game.errors()[0];
}

TEST_F(PhotoDeveloperTest, EndingWaitsForThePhotosHandedOver) {
    const std::filesystem::path folder = home.root() / "Pictures" / "Wardrobe";
    {
        // The inner scope ends the developer without a call to finish, so its destructor alone has
        // to wait for the photo. The files are counted only after that.
        engine::DevelopingBehind developer(
            std::make_unique<engine::FolderAlbum>(home.root() / "Pictures"));
        developer.develop(photo(), kWhen);
    }
    EXPECT_EQ(filesIn(folder), 1u) << "a press just before quitting is saved";
}

TEST_F(PhotoDeveloperTest, DevelopingNowKeepsThePhotoBeforeItReturns) {
    engine::DevelopingNow developer(
        std::make_unique<engine::FolderAlbum>(home.root() / "Pictures"));
    // There is no finish here: the file must exist as soon as develop returns. The answer still
    // goes through takeDeveloped and, as with the worker, can be taken only once.
    developer.develop(photo(), kWhen);
    EXPECT_EQ(filesIn(home.root() / "Pictures" / "Wardrobe"), 1u);
    const std::optional<engine::TakenPhoto> taken = developer.takeDeveloped();
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->kept);
    EXPECT_FALSE(developer.takeDeveloped());
}

} // namespace
