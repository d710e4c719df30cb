// Decoded sound clips: float samples at the mixer's rate, read from WAV files with SDL (Ogg
// Vorbis files: VorbisClip.h).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The mixer's sample rate, in frames per second; every clip is converted to it.
inline constexpr int kMixRate = 48000;

struct AudioClip {
    int channels = 1;           // 1 (mono) or 2 (stereo, interleaved left, right)
    std::vector<float> samples; // -1..1

    // The number of frames (one sample per channel each).
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Reads a WAV file and converts it to float at kMixRate; mono stays mono, anything with more
// channels becomes stereo. None when it cannot or when the file is past a clip budget
// (ClipBudget.h), the reason in `error`. An empty data chunk is an empty (silent) clip.
std::optional<AudioClip> loadWav(const std::filesystem::path& path, std::string& error);

// The same for a WAV file's bytes.
std::optional<AudioClip> decodeWav(const void* bytes, std::size_t size, std::string& error);

} // namespace engine
