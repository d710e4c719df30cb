/*
 * Holds one source's playback state under a process-wide unique id. Nothing here makes sound: play
 * only raises a flag and a generation number, which are read when voices are rebuilt. Plays and
 * mute changes are also traced while the engine is tracing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <atomic>

namespace engine {

namespace {
std::uint64_t nextId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void record(const AudioSource& source, const char* what) {
    if (!source.owner || !source.owner->engine() || !source.owner->engine()->tracing()) {
        return;
    }
    std::size_t index = 0;
    // The index tells apart several sources on one object: the second one is traced as "#1".
    for (const AudioSource& s : source.owner->parts<AudioSource>()) {
        if (&s == &source) {
            break;
        }
        ++index;
    }
    source.owner->engine()->addTrace(std::string("audio ") + what + " " + source.owner->path() +
                                     "#" + std::to_string(index) + " " + source.clip());
}
} // namespace

AudioSource::AudioSource() : id_(nextId()) {}

AudioSource::AudioSource(const AudioSource& other) : AudioSource() {
    *this = other;
}

AudioSource& AudioSource::operator=(const AudioSource& other) {
    // The playing state and generation are copied but the id is not, since two sources with one id
    // would share a voice.
    const std::uint64_t own = id_;
    owner = other.owner;
    clip_ = other.clip_;
    volume_ = other.volume_;
    pitch_ = other.pitch_;
    loop_ = other.loop_;
    mute_ = other.mute_;
    playing_ = other.playing_;
    playCount_ = other.playCount_;
    generation_ = other.generation_;
    id_ = own;
    return *this;
}

void AudioSource::setMute(bool mute) {
    if (mute_ == mute) {
        return;
    }
    mute_ = mute;
    record(*this, mute ? "mute" : "unmute");
}

void AudioSource::play() {
    playing_ = true;
    ++playCount_;
    ++generation_;
    record(*this, "play");
}

} // namespace engine
