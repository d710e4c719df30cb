// The staged content read through a relative content root, as in an Android package, where
// SDL opens the package's assets by relative paths: the launch scene builds with the game's
// classes, its art is found and its music decodes.
#include "platform/audio/ClipCache.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/systems/StandardSystems.h"
#include "tests/support/game/TestGame.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// In an Android package the content is the package's assets, which SDL opens by relative
// paths. Here the working folder stands in for them: a relative root reads everything.
TEST(ContentFolder, ARelativeRootReadsTheContentFromTheWorkingFolder) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(WARDROBE_STAGED_CONTENT);
    const engine::AssetPaths relative = engine::AssetPaths::at("");
    EXPECT_EQ(relative.scene("Title"), std::filesystem::path("scenes/Title.json"));
    std::vector<engine::LoadProblem> problems;
    const auto roots = engine::SceneLoader(testing_support::gameRegistry(), relative,
                                           engine::standardPartReaders())
                           .loadScene("Title", problems);
    EXPECT_FALSE(roots.empty());
    EXPECT_TRUE(problems.empty()) << problems.front().text();
    EXPECT_EQ(relative.sprite("bg/title"), std::filesystem::path("art/bg/title.svg"));
    engine::ClipCache clips(relative);
    EXPECT_GT(clips.get("music")->frames(), 48000u) << "the music loop, read and decoded";
    std::filesystem::current_path(before);
}

} // namespace
