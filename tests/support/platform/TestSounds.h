// Small WAV files for audio tests, written into the sounds/ of a scratch folder of their own.
#pragma once

#include "platform/core/Assets.h"
#include "tests/support/platform/ScratchFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test_sounds {

// Writes a 16-bit PCM WAV file (samples interleaved when there are two channels).
inline void writeWav(const std::filesystem::path& path, int rate, int channels,
                     const std::vector<std::int16_t>& samples) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (std::int16_t s : samples) {
        u16(static_cast<std::uint16_t>(s));
    }
}

// A scratch folder whose sounds/ the test writes; removed at the end.
class ScratchSounds {
  public:
    ScratchSounds() { std::filesystem::create_directories(folder_.root() / "sounds"); }

    // The file a sound name is read from.
    std::filesystem::path file(const std::string& name) const {
        return folder_.root() / "sounds" / (name + ".wav");
    }

    // A mono 24 kHz clip (as the build makes them) holding one value for `frames` frames.
    void constant(const std::string& name, std::int16_t value, std::size_t frames) const {
        writeWav(file(name), 24000, 1, std::vector<std::int16_t>(frames, value));
    }

    // Assets with the test fixtures' scenes and these sounds.
    engine::AssetPaths assets(const engine::AssetPaths& base) const {
        return {base.root, folder_.root() / "sounds"};
    }

  private:
    testing_support::ScratchFolder folder_;
};

} // namespace test_sounds
