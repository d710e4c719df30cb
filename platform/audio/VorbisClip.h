// Ogg Vorbis sound files (the game's music), decoded with stb_vorbis from Debian's libstb-dev
// and converted to the mixer's rate by SDL's resampler, as WAV clips are, within the same clip
// budgets. A decoding goes a slice at a time, each slice decoded and converted, so that the
// browser build, which has no threads, decodes the music between frames instead of holding the
// page in one long task (converting 16 s of music at once took some 45 ms at a phone's pace).
#pragma once

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct stb_vorbis;

namespace engine {

class VorbisDecoding {
  public:
    // Starts decoding a file's bytes; null and the reason when they are no Ogg Vorbis stream or
    // its rate, channels or length are past the clip budgets.
    static std::unique_ptr<VorbisDecoding> open(std::string bytes, std::string& error);

    // Decodes up to `frames` more frames; true once the stream is decoded to its end.
    bool decodeSome(std::size_t frames);

    // The clip, once decodeSome has reached the end (or what it decoded so far); none and the
    // reason when the stream broke off or the conversion failed. Called once.
    std::optional<AudioClip> finish(std::string& error);

    ~VorbisDecoding();
    VorbisDecoding(const VorbisDecoding&) = delete;
    VorbisDecoding& operator=(const VorbisDecoding&) = delete;

  private:
    VorbisDecoding() = default;

    // Puts `count` samples at the file's rate into the converter and takes what it has made;
    // false and error_ set when SDL fails.
    bool convert(const float* samples, std::size_t count);

    std::string bytes_; // stb_vorbis reads from them until it is closed
    stb_vorbis* stream_ = nullptr;
    struct Converter; // SDL's audio stream: the file's rate and channels to the clip's
    std::unique_ptr<Converter> converter_;
    int channels_ = 0;
    int rate_ = 0;
    std::size_t mostFrames_ = 0;    // the clip budget's length at this rate
    std::size_t decodedFrames_ = 0; // at the file's rate
    std::vector<float> slice_;      // the last slice decoded, interleaved, at the file's rate
    AudioClip clip_;                // converted so far
    bool ended_ = false;
    std::string error_;
};

// A whole Ogg Vorbis file decoded at once (on a worker, or a file small enough).
std::optional<AudioClip> decodeVorbis(std::string bytes, std::string& error);

// A sound file by its extension: .ogg decoded by decodeVorbis, anything else as WAV.
std::optional<AudioClip> loadClip(const std::filesystem::path& path, std::string& error);

} // namespace engine
