#include "platform/audio/AudioClip.h"

#include "platform/core/ContentFile.h"

#include <SDL.h>
#include <cstring>

namespace engine {

namespace {

// Largest WAV file read: the 16 s music loop is well under 2 MiB.
constexpr std::size_t kLargestWavFile = 32 * 1024 * 1024;

} // namespace

std::optional<AudioClip> loadWav(const std::filesystem::path& path, std::string& error) {
    const ContentBytes bytes = readContentFile(path, kLargestWavFile);
    if (!bytes.ok()) {
        error = bytes.error;
        return std::nullopt;
    }
    SDL_RWops* file = SDL_RWFromConstMem(bytes.bytes.data(), static_cast<int>(bytes.bytes.size()));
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
    AudioClip clip;
    clip.channels = wavFormat.channels == 1 ? 1 : 2;
    // SDL_AudioCVT rather than SDL_AudioStream: the stream of SDL 2.26 loses the last part of
    // a resampled clip on flush (a 0.1 s click came out 0.079 s long).
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(clip.channels), kMixRate) < 0) {
        error = std::string("cannot convert to float at 48 kHz: ") + SDL_GetError();
        SDL_FreeWAV(data);
        return std::nullopt;
    }
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
    cvt.len = static_cast<int>(length / frameBytes * frameBytes);
    std::vector<Uint8> buffer(static_cast<std::size_t>(cvt.len) *
                              static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, static_cast<std::size_t>(cvt.len));
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    if (SDL_ConvertAudio(&cvt) < 0) {
        error = std::string("cannot convert to float at 48 kHz: ") + SDL_GetError();
        return std::nullopt;
    }
    const std::size_t frames = static_cast<std::size_t>(cvt.len_cvt) /
                               (sizeof(float) * static_cast<std::size_t>(clip.channels));
    clip.samples.resize(frames * static_cast<std::size_t>(clip.channels));
    std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(float));
    return clip;
}

} // namespace engine
