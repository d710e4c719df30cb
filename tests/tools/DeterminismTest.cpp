// The sounds must be the same bytes on every run: the build output is reproducible and a
// changed recipe shows up as a changed file, not as noise.
#include "WavReader.h"
#include "soundsynth/SoundBank.h"
#include "soundsynth/WavEncoder.h"
#include "tests/support/platform/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using soundsynth_test::readBytes;

TEST(Determinism, TwoRendersGiveIdenticalBytes) {
    for (const soundsynth::NamedSound& sound : soundsynth::soundBank()) {
        const std::vector<std::uint8_t> first = soundsynth::encodeWav(sound.render());
        const std::vector<std::uint8_t> second = soundsynth::encodeWav(sound.render());
        EXPECT_EQ(first, second) << sound.name;
    }
}

// The build ran the tool in its own process; writing again here must reproduce its files.
TEST(Determinism, WrittenBankMatchesTheBuildsFiles) {
    const testing_support::ScratchFolder scratch;
    const std::filesystem::path folder = scratch.root() / "bank";
    ASSERT_EQ(soundsynth::writeSoundBank(folder), "");
    for (const soundsynth::NamedSound& sound : soundsynth::soundBank()) {
        const std::string file = std::string(sound.name) + ".wav";
        const std::vector<std::uint8_t> ours = readBytes(folder / file);
        const std::vector<std::uint8_t> built =
            readBytes(std::filesystem::path(WARDROBE_SYNTH_DIR) / file);
        ASSERT_FALSE(ours.empty()) << file;
        EXPECT_EQ(ours, built) << file;
    }
}

TEST(SoundBank, HoldsTheFiveNamesTheGameAsksFor) {
    std::vector<std::string> names;
    for (const soundsynth::NamedSound& sound : soundsynth::soundBank()) {
        names.emplace_back(sound.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"click", "unlock", "take", "next", "music"}));
}

TEST(SoundBank, ReportsAFolderItCannotCreate) {
    const testing_support::ScratchFolder scratch;
    const std::filesystem::path blocker = scratch.root() / "file";
    scratch.write("file", "a file where a folder should go");
    const std::string problem = soundsynth::writeSoundBank(blocker / "sounds");
    EXPECT_NE(problem.find("cannot create"), std::string::npos) << problem;
}

} // namespace
