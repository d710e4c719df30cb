// The decoded clips by sound name, loaded on first use from the generated sounds folder and
// kept for the life of the cache (scene loads included: the game uses a handful of sounds).
// preload() decodes clips on a worker thread ahead of their first use (the music takes tens of
// milliseconds to decode; the browser build, which has no threads, decodes a WAV there and then,
// during the scene load, and an Ogg Vorbis file a few milliseconds a frame in collectReady()),
// so that a scene's first frame does not wait for them; get() waits for a clip still being
// decoded. Errors are logged by get() or collectReady(), on the calling thread.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/VorbisClip.h"
#include "platform/core/Assets.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class ClipCache {
  public:
    explicit ClipCache(AssetPaths assets);

    // The clip of a sound name ("click": sounds/click.ogg or click.wav in the content folder). A
    // missing or unreadable file is one error line naming it and a silent (empty) clip from then
    // on; "" is silent.
    std::shared_ptr<const AudioClip> get(const std::string& name);

    // Starts decoding the named clips that are neither loaded nor being loaded, one worker
    // thread for them all; names that get() would turn away are left to get().
    void preload(const std::vector<std::string>& names);

    // Like get(), but null instead of waiting for a clip that is still being decoded.
    std::shared_ptr<const AudioClip> getIfReady(const std::string& name);

    // Keeps the preloaded clips that are ready by now (and logs the ones that failed), without
    // waiting for the others; in the browser build, decodes a few milliseconds of the clips
    // being decoded a slice at a time first.
    void collectReady();

    // A file missing while `arrived` says no is on its way, not missing: preload() and
    // getIfReady() wait for it (no error line), get() gives silence for now without keeping
    // it, and collectReady() loads it once `arrived` says yes; a file missing then is missing.
    void awaitFilesUntil(std::function<bool()> arrived) { arrived_ = std::move(arrived); }

    // How many names have been looked up (loaded or found missing).
    std::size_t size() const { return clips_.size(); }

    ClipCache(const ClipCache&) = delete;
    ClipCache& operator=(const ClipCache&) = delete;
    ~ClipCache();

    // A clip as decoded on a worker, or why it could not be.
    struct Decoded {
        std::optional<AudioClip> clip;
        std::string error;
    };

  private:
    std::shared_ptr<const AudioClip> keep(const std::string& name, Decoded decoded);
    void decodeSlices();
    bool onItsWay(const std::string& name) const;

    AssetPaths assets_;
    std::map<std::string, std::future<Decoded>> decoding_;
    std::map<std::string, std::unique_ptr<VorbisDecoding>>
        slicing_; // the browser's, a slice a frame
    std::vector<std::thread> workers_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::function<bool()> arrived_;     // none: every file is there from the start
    std::vector<std::string> awaiting_; // names whose files are on their way
    std::shared_ptr<const AudioClip> silent_;
};

} // namespace engine
