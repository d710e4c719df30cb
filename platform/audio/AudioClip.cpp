#include "platform/audio/AudioClip.h"

#include "platform/audio/ClipBudget.h"
#include "platform/core/ContentFile.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Converts SDL's decoded samples to float at kMixRate, within the clip budgets.
std::optional<AudioClip> convert(const SDL_AudioSpec& wavFormat, const Uint8* data, Uint32 length,
                                 std::string& error) {
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
    if (frameBytes == 0) {
        error = "no samples in its format";
        return std::nullopt;
    }
    const Uint32 frames = length / frameBytes;
    // Checked before the conversion buffer is made: its size grows with the ratio of rates.
    if (auto refused = clipFormatProblem(wavFormat.freq, wavFormat.channels, frames, kMixRate)) {
        error = *refused;
        return std::nullopt;
    }
    AudioClip clip;
    clip.channels = wavFormat.channels == 1 ? 1 : 2;
    if (frames == 0) {
        return clip; // an empty data chunk: nothing to convert (and no samples to copy from)
    }
    // SDL_AudioCVT rather than SDL_AudioStream: the stream of SDL 2.26 loses the last part of
    // a resampled clip on flush (a 0.1 s click came out 0.079 s long).
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(clip.channels), kMixRate) < 0) {
        error = std::string("cannot convert to float at 48 kHz: ") + SDL_GetError();
        return std::nullopt;
    }
    cvt.len = static_cast<int>(frames * frameBytes);
    std::vector<Uint8> buffer(static_cast<std::size_t>(cvt.len) *
                              static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, static_cast<std::size_t>(cvt.len));
    cvt.buf = buffer.data();
    if (SDL_ConvertAudio(&cvt) < 0) {
        error = std::string("cannot convert to float at 48 kHz: ") + SDL_GetError();
        return std::nullopt;
    }
    const std::size_t converted = static_cast<std::size_t>(cvt.len_cvt) /
                                  (sizeof(float) * static_cast<std::size_t>(clip.channels));
    clip.samples.resize(converted * static_cast<std::size_t>(clip.channels));
    if (!clip.samples.empty()) {
        std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(float));
    }
    return clip;
}

} // namespace

std::optional<AudioClip> loadWav(const std::filesystem::path& path, std::string& error) {
    const ContentBytes read = readContentFile(path, kLargestClipFile);
    if (!read.ok()) {
        error = read.error;
        return std::nullopt;
    }
    return decodeWav(read.bytes.data(), read.bytes.size(), error);
}

std::optional<AudioClip> decodeWav(const void* bytes, std::size_t size, std::string& error) {
    if (auto tooLarge = clipFileSizeProblem(size)) {
        error = *tooLarge;
        return std::nullopt;
    }
    if (auto refused = wavChunkProblem(bytes, size)) {
        error = *refused;
        return std::nullopt;
    }
    SDL_RWops* file = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!file) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(file, 1, &wavFormat, &data, &length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    auto clip = convert(wavFormat, data, length, error);
    SDL_FreeWAV(data);
    return clip;
}

} // namespace engine
