// Fuzzes the WAV reader: any bytes as a sound file, decoded and converted to float at the
// mixer's rate as the clip cache does. It gives a clip or a reason, never both; a clip is mono
// or stereo, whole frames, and no longer than the longest clip.
#include "fuzz/Invariant.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipBudget.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto clip = engine::decodeWav(data, size, error);
    fuzzing::invariant(clip.has_value() == error.empty(), "a clip or a reason, never both");
    if (!clip) {
        fuzzing::show(error);
        return 0;
    }
    fuzzing::invariant(clip->channels == 1 || clip->channels == 2, "mono or stereo");
    fuzzing::invariant(clip->samples.size() % static_cast<std::size_t>(clip->channels) == 0,
                       "whole frames");
    // The converter rounds each of its steps up: a few frames of slack.
    fuzzing::invariant(clip->frames() <= engine::kLongestClipFrames + 64,
                       "no longer than the longest clip");
    return 0;
}
