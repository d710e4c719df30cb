/*
 * Refuses sound data that breaks a limit, returning the reason as text, or none when it passes. A
 * WAV decode asks in stages: the byte count, then the chunk lengths in the raw bytes, then the
 * format and length SDL reports, before the conversion buffer is made.
 */
#include "platform/audio/ClipBudget.h"

#include "platform/core/ContentFile.h"

namespace engine {

namespace {

// Each byte is widened before its shift, so a top byte of 0x80 or more does not overflow a signed
// int.
std::uint32_t littleEndian32(const unsigned char* at) {
    return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
           std::uint32_t{at[3]} << 24;
}

} // namespace

std::optional<std::string> clipFileSizeProblem(std::size_t bytes) {
    if (bytes <= kLargestClipFile) {
        return std::nullopt;
    }
    return "larger than the largest sound file (" + byteSizeText(kLargestClipFile) + ")";
}

std::optional<std::string> wavChunkProblem(const void* bytes, std::size_t size) {
    const auto* data = static_cast<const unsigned char*>(bytes);
    // The size test comes first because the two names reach up to byte 12.
    if (size < 12 || std::string(reinterpret_cast<const char*>(data), 4) != "RIFF" ||
        std::string(reinterpret_cast<const char*>(data) + 8, 4) != "WAVE") {
        return "not a WAV file (no RIFF WAVE header)";
    }
    // Chunks follow: a four-letter name, a length, the data, a pad byte after odd lengths.
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::string name(reinterpret_cast<const char*>(data) + at, 4);
        const std::uint64_t length = littleEndian32(data + at + 4);
        // Cannot wrap, as the loop condition leaves at least 8 bytes here. Comparing the length
        // with what is left also avoids overflow in a sum.
        const std::size_t left = size - at - 8;
        if (length > left) {
            // Printable names only: the name comes from the file.
            std::string shown;
            for (char c : name) {
                shown += (c >= 0x20 && c < 0x7f) ? c : '?';
            }
            return "its \"" + shown + "\" chunk says " + std::to_string(length) +
                   " bytes, but only " + std::to_string(left) + " follow";
        }
        // A 5-byte chunk advances 8 + 5 + 1 = 14. If the last pad byte is absent, the position
        // passes the end and the loop simply stops.
        at += 8 + static_cast<std::size_t>(length) + (length & 1);
    }
    return std::nullopt;
}

std::optional<std::string> clipFormatProblem(int rate, int channels, std::int64_t frames,
                                             int mixRate) {
    // Comes first because the rate is the divisor below.
    if (rate < kLowestClipRate || rate > kHighestClipRate) {
        return "its sample rate " + std::to_string(rate) + " Hz is outside " +
               std::to_string(kLowestClipRate) + "-" + std::to_string(kHighestClipRate) + " Hz";
    }
    if (channels < 1 || channels > kMostClipChannels) {
        return "it has " + std::to_string(channels) + " channels, more than " +
               std::to_string(kMostClipChannels);
    }
    // Rounded up, as the converter does.
    const std::int64_t converted = (frames * mixRate + rate - 1) / rate;
    // 100 frames at 44100 Hz count as 109 at 48000 (108.8 rounded up). A clip exactly at the limit
    // passes.
    if (converted > kLongestClipFrames) {
        return "it lasts " + std::to_string(converted / mixRate) +
               " s, longer than the longest clip (" + std::to_string(kLongestClipFrames / mixRate) +
               " s)";
    }
    return std::nullopt;
}

} // namespace engine
