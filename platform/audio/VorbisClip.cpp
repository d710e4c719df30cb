#include "platform/audio/VorbisClip.h"

#include "platform/audio/ClipBudget.h"
#include "platform/core/ContentFile.h"

#define STB_VORBIS_HEADER_ONLY 1
#define STB_VORBIS_NO_STDIO 1
#include <climits>
#include <stb_vorbis.h>

namespace engine {

namespace {

// Frames decoded at a time when a whole file is decoded at once.
constexpr std::size_t kFramesAtOnce = 1 << 14;

} // namespace

std::unique_ptr<VorbisDecoding> VorbisDecoding::open(std::string bytes, std::string& error) {
    if (auto tooLarge = clipFileSizeProblem(bytes.size())) {
        error = *tooLarge;
        return nullptr;
    }
    std::unique_ptr<VorbisDecoding> d(new VorbisDecoding);
    d->bytes_ = std::move(bytes);
    int problem = 0;
    d->stream_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(d->bytes_.data()),
                                        static_cast<int>(d->bytes_.size()), &problem, nullptr);
    if (!d->stream_) {
        error = "not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(problem) + ")";
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(d->stream_);
    d->channels_ = info.channels;
    d->rate_ = static_cast<int>(std::min<unsigned>(info.sample_rate, INT_MAX));
    // The length the stream's last page gives; the decoding is held to the budget as well, since
    // a file can say less than it holds.
    const std::int64_t frames = stb_vorbis_stream_length_in_samples(d->stream_);
    if (auto refused = clipFormatProblem(d->rate_, d->channels_, frames, kMixRate)) {
        error = *refused;
        return nullptr;
    }
    d->mostFrames_ = static_cast<std::size_t>(kLongestClipFrames * d->rate_ / kMixRate);
    d->samples_.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(d->channels_));
    return d;
}

VorbisDecoding::~VorbisDecoding() {
    if (stream_) {
        stb_vorbis_close(stream_);
    }
}

bool VorbisDecoding::decodeSome(std::size_t frames) {
    const std::size_t channels = static_cast<std::size_t>(channels_);
    while (!ended_ && frames > 0) {
        const std::size_t at = samples_.size();
        const std::size_t asked = std::min<std::size_t>(frames, 4096);
        samples_.resize(at + asked * channels);
        const int got = stb_vorbis_get_samples_float_interleaved(
            stream_, channels_, samples_.data() + at, static_cast<int>(asked * channels));
        samples_.resize(at + static_cast<std::size_t>(got) * channels);
        frames -= std::min(frames, asked);
        if (got == 0) {
            ended_ = true;
            const int problem = stb_vorbis_get_error(stream_);
            // VORBIS__no_error and the end of the data are a whole stream.
            if (problem != VORBIS__no_error && problem != VORBIS_unexpected_eof) {
                error_ = "its stream breaks off (stb_vorbis error " + std::to_string(problem) + ")";
            }
        } else if (samples_.size() / channels > mostFrames_) {
            ended_ = true;
            error_ = "it lasts longer than the longest clip (" +
                     std::to_string(kLongestClipFrames / kMixRate) + " s)";
        }
    }
    return ended_;
}

std::optional<AudioClip> VorbisDecoding::finish(std::string& error) {
    if (!error_.empty()) {
        error = error_;
        return std::nullopt;
    }
    const std::size_t frames = samples_.size() / static_cast<std::size_t>(channels_);
    auto clip = clipFromFloats(samples_.data(), frames, channels_, rate_, error);
    samples_ = {};
    return clip;
}

std::optional<AudioClip> decodeVorbis(std::string bytes, std::string& error) {
    auto decoding = VorbisDecoding::open(std::move(bytes), error);
    if (!decoding) {
        return std::nullopt;
    }
    while (!decoding->decodeSome(kFramesAtOnce)) {
    }
    return decoding->finish(error);
}

std::optional<AudioClip> loadClip(const std::filesystem::path& path, std::string& error) {
    if (path.extension() != ".ogg") {
        return loadWav(path, error);
    }
    ContentBytes read = readContentFile(path, kLargestClipFile);
    if (!read.ok()) {
        error = read.error;
        return std::nullopt;
    }
    return decodeVorbis(std::move(read.bytes), error);
}

} // namespace engine
