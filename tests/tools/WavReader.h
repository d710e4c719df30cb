// A small WAV reader written apart from the synthesiser's encoder, so the tests check the
// files against the format itself rather than against our own writer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace soundsynth_test {

// Fields filled before a problem was found keep their values, so check `error` before using the
// others.
struct WavFile {
    std::string error; // empty when the file parsed
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::int16_t> samples;

    // Divides the count of stored values by the rate alone, which is the playing time for one
    // channel. A header that was never read has rate 0 and gives 0 seconds.
    double seconds() const { return sampleRate == 0 ? 0.0 : double(samples.size()) / sampleRate; }
};

// A file that cannot be opened gives an empty vector, which parseWav then reports as not being
// RIFF/WAVE.
inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Parses RIFF/WAVE bytes chunk by chunk; fills `error` on the first problem.
inline WavFile parseWav(const std::vector<std::uint8_t>& bytes) {
    WavFile wav;
    // These readers do not check bounds; each use below comes after a check that the bytes are
    // there.
    auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    };
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(u16(at)) |
               (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    };
    auto tag = [&](std::size_t at) {
        return std::string(bytes.begin() + at, bytes.begin() + at + 4);
    };

    // The length test must stay first, since the second tag reads up to byte 11.
    if (bytes.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") {
        wav.error = "not a RIFF/WAVE file";
        return wav;
    }
    // The stored size leaves out the tag and the size field itself: a 50-byte file says 42.
    if (u32(4) != bytes.size() - 8) {
        wav.error = "RIFF size does not match the file size";
        return wav;
    }
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    // A chunk header takes 8 bytes; fewer than that left at the end are ignored.
    while (at + 8 <= bytes.size()) {
        const std::string id = tag(at);
        const std::uint32_t size = u32(at + 4);
        const std::size_t body = at + 8;
        // The reads of the chunk body rely on this check.
        if (body + size > bytes.size()) {
            wav.error = "chunk '" + id + "' runs past the end of the file";
            return wav;
        }
        // A shorter fmt chunk is skipped like an unknown one and ends as a missing chunk.
        if (id == "fmt " && size >= 16) {
            wav.format = u16(body);
            wav.channels = u16(body + 2);
            wav.sampleRate = u32(body + 4);
            wav.byteRate = u32(body + 8);
            wav.blockAlign = u16(body + 12);
            wav.bitsPerSample = u16(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (size % 2 != 0) {
                wav.error = "data chunk holds half a sample";
                return wav;
            }
            // Values are read as 16-bit whatever the fmt chunk says, so callers check
            // bitsPerSample themselves.
            for (std::size_t i = 0; i < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(u16(body + i)));
            }
            haveData = true;
        }
        // A chunk at 12 with size 5 has its body at 20, and the next chunk starts at 26, not 25.
        at = body + size + (size % 2); // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData) {
        wav.error = "missing fmt or data chunk";
    }
    return wav;
}

} // namespace soundsynth_test
