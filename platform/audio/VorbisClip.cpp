#include "platform/audio/VorbisClip.h"

#include "platform/audio/ClipBudget.h"
#include "platform/core/ContentFile.h"

#define STB_VORBIS_HEADER_ONLY 1
#define STB_VORBIS_NO_STDIO 1
#include <SDL.h>
#include <algorithm>
#include <climits>
#include <stb_vorbis.h>

namespace engine {

namespace {

// Frames decoded at a time when a whole file is decoded at once.
constexpr std::size_t kFramesAtOnce = 1 << 14;

// Silence put after the stream so that SDL's converter gives out all of it (below).
constexpr std::size_t kTrailingSilenceFrames = 4096;

std::string conversionError() {
    return std::string("cannot convert to float at 48 kHz: ") + SDL_GetError();
}

} // namespace

struct VorbisDecoding::Converter {
    SDL_AudioStream* stream;
    explicit Converter(SDL_AudioStream* s) : stream(s) {}
    ~Converter() { SDL_FreeAudioStream(stream); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
};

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
    // Mono stays mono, anything with more channels becomes stereo, as for WAV clips.
    d->clip_.channels = d->channels_ == 1 ? 1 : 2;
    SDL_AudioStream* converter =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(d->channels_), d->rate_, AUDIO_F32SYS,
                           static_cast<Uint8>(d->clip_.channels), kMixRate);
    if (!converter) {
        error = conversionError();
        return nullptr;
    }
    d->converter_ = std::make_unique<Converter>(converter);
    d->clip_.samples.reserve(static_cast<std::size_t>(frames * kMixRate / d->rate_ + 1) *
                             static_cast<std::size_t>(d->clip_.channels));
    return d;
}

VorbisDecoding::~VorbisDecoding() {
    if (stream_) {
        stb_vorbis_close(stream_);
    }
}

bool VorbisDecoding::convert(const float* samples, std::size_t count) {
    if (count > 0 && SDL_AudioStreamPut(converter_->stream, samples,
                                        static_cast<int>(count * sizeof(float))) < 0) {
        error_ = conversionError();
        return false;
    }
    const int available = SDL_AudioStreamAvailable(converter_->stream);
    if (available <= 0) {
        return true;
    }
    const std::size_t at = clip_.samples.size();
    clip_.samples.resize(at + static_cast<std::size_t>(available) / sizeof(float));
    const int got = SDL_AudioStreamGet(converter_->stream, clip_.samples.data() + at, available);
    if (got < 0) {
        error_ = conversionError();
        return false;
    }
    clip_.samples.resize(at + static_cast<std::size_t>(got) / sizeof(float));
    return true;
}

bool VorbisDecoding::decodeSome(std::size_t frames) {
    const std::size_t channels = static_cast<std::size_t>(channels_);
    while (!ended_ && frames > 0) {
        const std::size_t asked = std::min<std::size_t>(frames, 4096);
        slice_.resize(asked * channels);
        const int got = stb_vorbis_get_samples_float_interleaved(
            stream_, channels_, slice_.data(), static_cast<int>(asked * channels));
        frames -= std::min(frames, asked);
        decodedFrames_ += static_cast<std::size_t>(got);
        if (!convert(slice_.data(), static_cast<std::size_t>(got) * channels)) {
            ended_ = true;
        } else if (got == 0) {
            ended_ = true;
            const int problem = stb_vorbis_get_error(stream_);
            // VORBIS__no_error and the end of the data are a whole stream.
            if (problem != VORBIS__no_error && problem != VORBIS_unexpected_eof) {
                error_ = "its stream breaks off (stb_vorbis error " + std::to_string(problem) + ")";
            }
        } else if (decodedFrames_ > mostFrames_) {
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
    // SDL 2.26's converter keeps the last input back for the resampler's window, and its flush
    // loses it (a 0.1 s click came out 0.079 s long): silence goes in after the stream, and the
    // clip is cut to the frames a conversion of the whole gives (SDL_ConvertAudio's count).
    const std::vector<float> silence(kTrailingSilenceFrames * static_cast<std::size_t>(channels_));
    if (!convert(silence.data(), silence.size()) || SDL_AudioStreamFlush(converter_->stream) < 0 ||
        !convert(nullptr, 0)) {
        error = error_.empty() ? conversionError() : error_;
        return std::nullopt;
    }
    const auto frames =
        static_cast<std::size_t>(static_cast<double>(decodedFrames_) *
                                 static_cast<double>(kMixRate) / static_cast<double>(rate_));
    clip_.samples.resize(
        std::min(clip_.samples.size(), frames * static_cast<std::size_t>(clip_.channels)));
    slice_ = {};
    return std::move(clip_);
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
