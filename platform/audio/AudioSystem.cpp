#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

#include <cmath>

namespace engine {

namespace {

// Holds the device's callback off for one scope; nothing to hold without a device.
class OutputLock {
  public:
    explicit OutputLock(AudioOutput* output) : output_(output) {
        if (output_) {
            output_->lock();
        }
    }
    ~OutputLock() {
        if (output_) {
            output_->unlock();
        }
    }
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;

  private:
    AudioOutput* output_;
};

// The longest stretch one offline advance mixes: a stalled frame does not become a long
// burst of work.
constexpr double kLongestOfflineStep = 1.0;

std::vector<AudioSource*> sceneSources(Engine& engine) {
    std::vector<AudioSource*> sources;
    for (SceneObject* o : engine.objectsWith<AudioSource>()) {
        for (AudioSource& s : o->parts<AudioSource>()) {
            sources.push_back(&s);
        }
    }
    return sources;
}

} // namespace

AudioSystem::AudioSystem(AssetPaths assets) : clips_(std::move(assets)) {}

void AudioSystem::syncVoices(Engine& engine, bool waitForClips) {
    std::vector<FinishedVoice> finished;
    {
        OutputLock lock(output_);
        finished = mixer_.takeFinished();
    }
    // The pointers are gathered afresh and used only within this call.
    const std::vector<AudioSource*> sources = sceneSources(engine);
    for (const FinishedVoice& f : finished) {
        for (AudioSource* s : sources) {
            // A source played again since the voice ended has a newer generation and goes on.
            if (s->id() == f.source && s->playGeneration() == f.generation) {
                s->markFinished();
            }
        }
    }
    std::vector<VoiceSettings> voices;
    for (AudioSource* s : sources) {
        if (!s->isPlaying()) {
            continue;
        }
        VoiceSettings v;
        v.source = s->id();
        v.generation = s->playGeneration();
        // May read a file: outside the lock. A device does not wait for a clip still being
        // decoded: its voice starts, from the beginning, in the first frame the clip is ready.
        v.clip = waitForClips ? clips_.get(s->clip()) : clips_.getIfReady(s->clip());
        if (!v.clip) {
            continue;
        }
        v.volume = s->volume();
        v.pitch = s->pitch();
        v.loop = s->loop();
        v.mute = s->mute();
        v.paused = !s->owner || !s->owner->activeInHierarchy();
        voices.push_back(std::move(v));
    }
    OutputLock lock(output_);
    mixer_.setVoices(voices);
}

void AudioSystem::advance(Engine& engine, float dt) {
    clips_.collectReady();
    // Offline mixing (tests, headless runs, no device) waits for clips, so that it stays
    // the same from run to run.
    syncVoices(engine, output_ == nullptr);
    if (output_ || paused_) {
        return;
    }
    const double seconds =
        std::isfinite(dt) && dt > 0 ? std::min<double>(dt, kLongestOfflineStep) : 0.0;
    framesOwed_ += seconds * kMixRate;
    const auto frames = static_cast<std::size_t>(framesOwed_);
    framesOwed_ -= static_cast<double>(frames);
    block_.resize(frames * 2);
    mixer_.render(block_.data(), frames);
    if (capture_) {
        captured_.insert(captured_.end(), block_.begin(), block_.end());
    }
}

void AudioSystem::sceneLoaded(Engine& engine) {
    std::vector<std::string> names;
    for (AudioSource* s : sceneSources(engine)) {
        names.push_back(s->clip());
    }
    clips_.preload(names);
}

std::vector<float> AudioSystem::render(Engine& engine, std::size_t frames) {
    syncVoices(engine, true);
    std::vector<float> out(frames * 2);
    mixer_.render(out.data(), frames);
    return out;
}

std::vector<float> AudioSystem::takeCaptured() {
    std::vector<float> out;
    out.swap(captured_);
    return out;
}

} // namespace engine
