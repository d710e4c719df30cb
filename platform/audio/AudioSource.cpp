#include "platform/audio/AudioSource.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace engine {

namespace {
void record(const AudioSource& source, const char* what) {
    if (!source.owner || !source.owner->engine()) {
        return;
    }
    const auto& all = source.owner->audioSources();
    std::size_t index = 0;
    while (index < all.size() && all[index].get() != &source) {
        ++index;
    }
    source.owner->engine()->trace().push_back(std::string("audio ") + what + " " +
                                              source.owner->path() + "#" + std::to_string(index) +
                                              " " + source.clip());
}
} // namespace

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
