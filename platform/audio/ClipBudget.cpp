#include "platform/audio/ClipBudget.h"

namespace engine {

std::optional<std::string> clipFileSizeProblem(std::size_t bytes) {
    if (bytes <= kLargestClipFile) {
        return std::nullopt;
    }
    return "larger than the largest sound file (" +
           std::to_string(kLargestClipFile / (1024 * 1024)) + " MiB)";
}

std::optional<std::string> clipFormatProblem(int rate, int channels, std::int64_t frames,
                                             int mixRate) {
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
    if (converted > kLongestClipFrames) {
        return "it lasts " + std::to_string(converted / mixRate) +
               " s, longer than the longest clip (" + std::to_string(kLongestClipFrames / mixRate) +
               " s)";
    }
    return std::nullopt;
}

} // namespace engine
