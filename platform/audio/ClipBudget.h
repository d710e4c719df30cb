// The limits a sound clip keeps before its conversion allocates: the file's size, the sample
// rates and channel counts the mixer accepts, and the clip's length once converted. Past a
// limit the clip is refused with one line naming the limit and plays silent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Largest WAV file read, in bytes: five minutes of 16-bit stereo at 48 kHz is 55 MiB.
inline constexpr std::size_t kLargestClipFile = 64 * 1024 * 1024;

// Sample rates accepted, in frames per second. A rate far below the mixer's makes the
// conversion buffer grow with the ratio (a 1 Hz clip of 3.6 KB cost 1 GB).
inline constexpr int kLowestClipRate = 8000;
inline constexpr int kHighestClipRate = 192000;

// Most channels in a clip (SDL converts up to 7.1 down to stereo).
inline constexpr int kMostClipChannels = 8;

// Longest clip once converted to the mixer's rate, in frames: five minutes at 48 kHz, 110 MiB
// of float stereo samples. The game's music is eight seconds.
inline constexpr std::int64_t kLongestClipFrames = std::int64_t{5} * 60 * 48000;

// Why a file of this many bytes is refused, or none.
std::optional<std::string> clipFileSizeProblem(std::size_t bytes);

// Why a WAV file's chunks are refused before SDL reads them, or none: SDL's reader allocates
// what a chunk's header says it holds before reading it (a 16 KiB file asked for 4 GiB), so a
// chunk that says it is longer than the rest of the file is refused here.
std::optional<std::string> wavChunkProblem(const void* bytes, std::size_t size);

// Why a clip of `frames` frames at `rate` with `channels` channels is refused, or none;
// `mixRate` is the rate it would be converted to.
std::optional<std::string> clipFormatProblem(int rate, int channels, std::int64_t frames,
                                             int mixRate);

} // namespace engine
