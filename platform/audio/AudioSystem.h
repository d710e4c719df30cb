// Frame step 5 for audio: the scene's audio sources become the mixer's voices. Every frame,
// on the main thread, the voices are rebuilt from the sources the scene holds at that moment
// (by source id, never by pointer), so the sources a scene load destroys simply drop out, and
// a non-looping source whose voice ended is marked finished. Clips are decoded on a worker
// thread when a scene loads (ClipCache::preload); with a device, a voice whose clip is not
// decoded yet joins the mixer in the first frame it is.
//
// Who mixes: an audio device (SdlAudioDevice) pulls blocks from mixer() on its own thread and
// is set with setOutput, which locks it out while the voices change. With no device the
// system mixes offline: each advance mixes the frame's time (dt x 48000 frames), so voices
// move on and end as they would on a device; render() mixes a number of frames at once for
// the headless back end and tests.
#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipCache.h"
#include "platform/core/FrameSystem.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// The device side: keeps its callback out of the mixer while the main thread changes voices.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    // Waits for the callback to finish its block and holds it off.
    virtual void lock() = 0;

    // Lets the callback run again.
    virtual void unlock() = 0;
};

class AudioSystem : public FrameSystem {
  public:
    // Clips come from the generated sounds of these assets.
    explicit AudioSystem(AssetPaths assets);

    // Brings the voices in line with the scene's sources and, with no device, mixes dt
    // seconds of audio (kept while capturing).
    void advance(Engine& engine, float dt) override;

    // Starts decoding the clips of the new scene's sources on a worker thread, so that neither
    // the scene's first frame nor its first play waits for them.
    void sceneLoaded(Engine& engine) override;

    // Sets the device that pulls from mixer() (null: mix offline in advance).
    void setOutput(AudioOutput* output) { output_ = output; }

    // Audio draws nothing in the frame's render step (named here so that the overload below
    // does not hide it).
    using FrameSystem::render;

    // Brings the voices in line with the scene, then mixes `frames` stereo frames now (left,
    // right interleaved). For the headless back end and tests; not while a device pulls.
    std::vector<float> render(Engine& engine, std::size_t frames);

    // While paused, offline mixing stops and the voices wait (a device pauses on its own).
    void setPaused(bool paused) { paused_ = paused; }

    // Sound files missing while `arrived` says no are still on their way (the browser build
    // fetches them after the title's own files): their clips wait instead of playing silent
    // for good (ClipCache::awaitFilesUntil).
    void awaitSoundFilesUntil(std::function<bool()> arrived) {
        clips_.awaitFilesUntil(std::move(arrived));
    }

    // Keeps what advance mixes offline, for takeCaptured (off by default).
    void setCapture(bool capture) { capture_ = capture; }

    // The offline audio mixed since the last call (stereo interleaved), and forgets it.
    std::vector<float> takeCaptured();

    // The mixer; an audio device's callback renders from it.
    AudioMixer& mixer() { return mixer_; }

    // The decoded clips by sound name.
    ClipCache& clips() { return clips_; }

  private:
    void syncVoices(Engine& engine, bool waitForClips);

    ClipCache clips_;
    AudioMixer mixer_;
    AudioOutput* output_ = nullptr;
    bool paused_ = false;
    bool capture_ = false;
    std::vector<float> captured_;
    std::vector<float> block_;
    double framesOwed_ = 0; // the fraction of a frame that offline mixing still owes
};

} // namespace engine
