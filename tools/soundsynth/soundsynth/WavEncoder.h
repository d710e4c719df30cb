// Turns a clip into the bytes of a RIFF WAV file: 16-bit signed PCM, mono, kSampleRate.
#pragma once

#include "soundsynth/Clip.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundsynth {

// Size of the RIFF, fmt and data headers that precede the samples.
inline constexpr std::size_t kWavHeaderBytes = 44;

// One full-scale sample as 16-bit PCM: clamped to [-1, 1], scaled by 32767, rounded to
// nearest (halves away from zero); NaN becomes 0. Symmetric, so -1 gives -32767.
std::int16_t toPcm16(double sample);

// The complete file: header followed by the samples, little-endian.
std::vector<std::uint8_t> encodeWav(const Clip& clip);

// Writes `bytes` to `path`, replacing the file. Returns an empty string on success, otherwise
// a message naming the path.
std::string writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace soundsynth
