// An audio source part: one voice with clip, volume, pitch, loop and mute. Play restarts the
// clip from its beginning; a muted source keeps running silently. The mixer (AudioSystem.h)
// knows a source only by its id, so a destroyed source can never be reached from a voice.
#pragma once

#include "platform/core/Part.h"

#include <cstdint>
#include <string>

namespace engine {

class SceneObject;

class AudioSource : public Part {
  public:
    // Scripts add their sources (an object may carry several); scene files and fields cannot
    // name one, and a template copy takes none (its scripts add their own).
    static constexpr PartTraits kPart{
        .name = "audio source", .fieldWord = nullptr, .several = true, .copied = false};

    AudioSource();
    // A copy is a new source with its own id.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource& other);

    // Unique among every source the process ever made; the mixer's name for this voice.
    std::uint64_t id() const { return id_; }

    // Sets the clip by sound name (a generated WAV, e.g. "click"); heard from the next play.
    void setClip(const std::string& clip) { clip_ = clip; }
    const std::string& clip() const { return clip_; }

    // Sets the volume, 0 to 1; heard from the next mixed block.
    void setVolume(float volume) { volume_ = volume; }
    float volume() const { return volume_; }

    // Sets the pitch, 0.1 to 3 (1 is the clip's own speed).
    void setPitch(float pitch) { pitch_ = pitch; }
    float pitch() const { return pitch_; }

    // Sets whether the clip repeats.
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    // Sets whether the source is silent; it keeps advancing while muted.
    void setMute(bool mute);
    bool mute() const { return mute_; }

    // Starts the clip from its beginning, also when it is already playing.
    void play();

    // Stops the voice.
    void stopPlayback() { playing_ = false; }

    // True from play until a non-looping clip ends or the voice is stopped.
    bool isPlaying() const { return playing_; }

    // Marks the voice finished (called by the mixer at a non-looping clip's end).
    void markFinished() { playing_ = false; }

    // Counts how often play was asked (for tools and tests).
    int playCount() const { return playCount_; }

    // Bumped on every play, so a mixer can tell a restart from a continuing voice.
    std::uint64_t playGeneration() const { return generation_; }

  private:
    std::uint64_t id_;
    std::string clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    int playCount_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace engine
