#include "platform/audio/ClipCache.h"

#include "platform/audio/ClipBudget.h"
#include "platform/audio/VorbisClip.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <new>
#include <thread>
#include <utility>

namespace engine {

namespace {

// A clip decoded, or why not. Nothing escapes: on the decoding worker an exception would end
// the game, so running out of memory is one more reason a clip plays silent.
ClipCache::Decoded decode(const std::filesystem::path& file) {
    ClipCache::Decoded decoded;
    try {
        decoded.clip = loadClip(file, decoded.error);
    } catch (const std::bad_alloc&) {
        decoded.clip.reset();
        decoded.error = "out of memory converting it";
    }
    return decoded;
}

} // namespace

ClipCache::ClipCache(AssetPaths assets)
    : assets_(std::move(assets)), silent_(std::make_shared<const AudioClip>()) {}

ClipCache::~ClipCache() {
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

std::shared_ptr<const AudioClip> ClipCache::get(const std::string& name) {
    if (name.empty()) {
        return silent_;
    }
    if (auto it = clips_.find(name); it != clips_.end()) {
        return it->second;
    }
    if (auto it = decoding_.find(name); it != decoding_.end()) {
        Decoded decoded = it->second.get();
        decoding_.erase(it);
        return keep(name, std::move(decoded));
    }
    if (auto it = slicing_.find(name); it != slicing_.end()) {
        // Asked for now: the rest at once.
        while (!it->second->decodeSome(std::size_t{1} << 14)) {
        }
        Decoded decoded;
        decoded.clip = it->second->finish(decoded.error);
        slicing_.erase(it);
        return keep(name, std::move(decoded));
    }
    if (!AssetPaths::isSafeName(name)) {
        // Names come from scene data and scripts; they must not reach outside the sounds.
        log::error("\"" + name + "\" is not a sound name; it plays silent");
        clips_.emplace(name, silent_);
        return silent_;
    }
    if (onItsWay(name)) {
        return silent_; // for now: kept for nothing, loaded once the file has come
    }
    return keep(name, decode(assets_.sound(name)));
}

bool ClipCache::onItsWay(const std::string& name) const {
    return arrived_ && !arrived_() && !contentFileExists(assets_.sound(name));
}

std::shared_ptr<const AudioClip> ClipCache::getIfReady(const std::string& name) {
    if (slicing_.count(name) != 0 ||
        std::find(awaiting_.begin(), awaiting_.end(), name) != awaiting_.end()) {
        return nullptr;
    }
    if (auto it = decoding_.find(name); it != decoding_.end()) {
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return nullptr;
        }
    }
    return get(name);
}

void ClipCache::preload(const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::filesystem::path>> wanted;
    for (const std::string& name : names) {
        const bool known = clips_.count(name) != 0 || decoding_.count(name) != 0 ||
                           slicing_.count(name) != 0 ||
                           std::any_of(wanted.begin(), wanted.end(),
                                       [&](const auto& w) { return w.first == name; });
        if (!name.empty() && !known && AssetPaths::isSafeName(name)) {
            if (onItsWay(name)) {
                if (std::find(awaiting_.begin(), awaiting_.end(), name) == awaiting_.end()) {
                    awaiting_.push_back(name);
                }
                continue;
            }
            wanted.emplace_back(name, assets_.sound(name));
        }
    }
    if (wanted.empty()) {
        return;
    }
#ifdef __EMSCRIPTEN__
    // The browser build has no threads (see scripts/web): a WAV clip (a short sound) is decoded
    // now, while the scene loads; an Ogg Vorbis one (the music) is opened now and decoded a
    // slice a frame by collectReady(), so that no frame holds the page for the whole of it.
    for (const auto& [name, file] : wanted) {
        if (file.extension() != ".ogg") {
            keep(name, decode(file));
            continue;
        }
        Decoded failed;
        ContentBytes read = readContentFile(file, kLargestClipFile);
        if (!read.ok()) {
            failed.error = read.error;
        } else if (auto opened = VorbisDecoding::open(std::move(read.bytes), failed.error)) {
            slicing_.emplace(name, std::move(opened));
            continue;
        }
        keep(name, std::move(failed));
    }
    return;
#endif
    // One task per clip, run one after the other on one worker thread; each clip's future is
    // ready as soon as that clip is.
    auto promises = std::make_shared<std::vector<std::promise<Decoded>>>(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        decoding_.emplace(wanted[i].first, (*promises)[i].get_future());
    }
    workers_.emplace_back([promises, wanted = std::move(wanted)] {
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            (*promises)[i].set_value(decode(wanted[i].second));
        }
        // SDL keeps an error text per thread; a thread SDL did not start must free its own.
        SDL_TLSCleanup();
    });
}

void ClipCache::collectReady() {
    if (!awaiting_.empty() && (!arrived_ || arrived_())) {
        std::vector<std::string> names;
        names.swap(awaiting_);
        preload(names);
    }
    decodeSlices();
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        if (it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            keep(it->first, it->second.get());
            it = decoding_.erase(it);
        } else {
            ++it;
        }
    }
    // Every worker has handed over its last clip: they end without waiting.
    if (decoding_.empty()) {
        for (std::thread& worker : workers_) {
            worker.join();
        }
        workers_.clear();
    }
}

void ClipCache::decodeSlices() {
    if (slicing_.empty()) {
        return;
    }
    // A few milliseconds a frame; a slice is some hundredths of a second of sound.
    constexpr double kMillisecondsAFrame = 4.0;
    constexpr std::size_t kFramesASlice = 2048;
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto spent = [&] {
        return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
               static_cast<double>(SDL_GetPerformanceFrequency());
    };
    auto it = slicing_.begin();
    while (it != slicing_.end() && spent() < kMillisecondsAFrame) {
        if (it->second->decodeSome(kFramesASlice)) {
            Decoded decoded;
            decoded.clip = it->second->finish(decoded.error);
            keep(it->first, std::move(decoded));
            it = slicing_.erase(it);
        }
    }
}

std::shared_ptr<const AudioClip> ClipCache::keep(const std::string& name, Decoded decoded) {
    std::shared_ptr<const AudioClip> clip = silent_;
    if (decoded.clip) {
        clip = std::make_shared<const AudioClip>(std::move(*decoded.clip));
    } else {
        log::error("cannot load sound \"" + name + "\" from " + assets_.sound(name).string() +
                   " (" + decoded.error + "); it plays silent");
    }
    clips_.emplace(name, clip);
    return clip;
}

} // namespace engine
