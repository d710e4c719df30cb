/*
 * Packs a clip into the bytes of a mono 16-bit PCM WAV file and writes byte vectors to disk.
 * encodeWav lays down the header fields in their fixed order, then the samples through toPcm16;
 * writeFile knows nothing of the format and returns an empty string on success.
 */
#include "soundsynth/WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace soundsynth {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;

// The array of 5 holds four letters and the terminating zero, which must stay out of the file.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

// Written byte by byte so the file is little-endian whatever the machine is.
void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    putU16(out, static_cast<std::uint16_t>(value & 0xFFFFu));
    putU16(out, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

std::int16_t toPcm16(double sample) {
    // Clamping would let NaN through, and lround has no defined result for it.
    if (std::isnan(sample)) {
        return 0;
    }
    const double clamped = std::clamp(sample, -1.0, 1.0);
    // Scaling by 32767 keeps both signs symmetric: -1 gives -32767, and 0.5 gives 16384 because
    // lround rounds halves away from zero.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

std::vector<std::uint8_t> encodeWav(const Clip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * kBlockAlign);
    std::vector<std::uint8_t> out;
    out.reserve(kWavHeaderBytes + dataBytes);

    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes in all.
    putU32(out, static_cast<std::uint32_t>(kWavHeaderBytes - 8) + dataBytes);
    putTag(out, "WAVE");

    putTag(out, "fmt ");
    putU32(out, 16); // size of the PCM format block
    putU16(out, kPcmFormat);
    putU16(out, kChannels);
    putU32(out, static_cast<std::uint32_t>(kSampleRate));
    putU32(out, static_cast<std::uint32_t>(kSampleRate) * kBlockAlign); // bytes per second
    putU16(out, kBlockAlign);
    putU16(out, kBitsPerSample);

    putTag(out, "data");
    putU32(out, dataBytes);
    for (double sample : clip.samples) {
        // The unsigned cast keeps the two's complement bits, so -1 is stored as FF FF.
        putU16(out, static_cast<std::uint16_t>(toPcm16(sample)));
    }
    return out;
}

std::string writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return "cannot open " + path.string() + " for writing";
    }
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so a late write failure still shows in the check below.
    file.close();
    if (!file) {
        return "cannot write " + path.string();
    }
    return {};
}

} // namespace soundsynth
