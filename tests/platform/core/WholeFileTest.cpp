// Writing a file whole: the temporary files that writes killed before their rename left
// behind are removed by a later write, and only those.
#include "platform/core/WholeFile.h"

#include "tests/support/platform/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The id of a process that has ended (and been waited for), so none runs under it now.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(WholeFile, AWriteRemovesTheTemporariesOfEndedWritersAndNothingElse) {
    testing_support::ScratchFolder folder;
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getppid()); // whoever runs the tests
    const std::string self = std::to_string(::getpid());
    const std::vector<std::string> leftOver = {
        "wardrobe-20270102-101010.png.tmp-" + ended + "-0",
        "shot.png.tmp-" + ended + "-12",
    };
    const std::vector<std::string> kept = {
        "wardrobe-20270102-101011.png.tmp-" + running + "-0", // a write under way elsewhere
        "other.png.tmp-" + self + "-99",                      // this process's own
        "notes.tmp-" + ended,                                 // not a name of ours
        "notes.tmp-x-1",
        ".tmp-" + ended + "-0",
        "photo.png",
    };
    for (const auto& name : leftOver) {
        folder.write(name, "half a photo");
    }
    for (const auto& name : kept) {
        folder.write(name, "kept");
    }
    std::filesystem::create_directory(folder.root() / ("dir.tmp-" + ended + "-0"));

    std::string error;
    ASSERT_TRUE(engine::writeWholeFile(folder.root() / "new.png", "png", error)) << error;
    for (const auto& name : leftOver) {
        EXPECT_FALSE(std::filesystem::exists(folder.root() / name)) << name;
    }
    for (const auto& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(folder.root() / name)) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.root() / ("dir.tmp-" + ended + "-0")))
        << "only files are ours";
    EXPECT_TRUE(std::filesystem::exists(folder.root() / "new.png"));
    EXPECT_EQ(engine::removeLeftoverTemporaries(folder.root()), 0u) << "none left to remove";
}

} // namespace
