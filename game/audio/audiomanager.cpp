/*
 * Ties sound names to audio sources. Scene data fills the entries through the described fields,
 * awake gives each entry its own source, and play, stop and returnplay then find an entry by name
 * and act on that source. The request list belongs to the process, not to one instance.
 */
#include "game/audio/audiomanager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/EventJournal.h"
#include "platform/core/Log.h"

namespace game {

// ---- module state: the play requests, kept only while a tool records them ----------------

namespace {
std::vector<std::string> requests;
bool recording = false;
} // namespace

const std::vector<std::string>& audiomanager::playRequests() {
    return requests;
}

void audiomanager::recordPlayRequests(bool on) {
    // Turning recording off keeps the names gathered so far; the process reset below empties the
    // list.
    recording = on;
}

// ---- the registry --------------------------------------------------------------------------

void audiomanager::describe(engine::ClassBuilder<audiomanager>& c) {
    engine::RecordBuilder<sound> entry;
    entry.field("name", &sound::name)
        .field("clip", &sound::clip)
        .field("volume", &sound::volume)
        .field("pitch", &sound::pitch)
        .field("loop", &sound::loop)
        .field("mute", &sound::mute)
        .field("source", &sound::source);
    c.records("sounds", "sounds", &audiomanager::sounds, entry)
        .field("volume1", &audiomanager::volume1)
        .onProcessReset([] {
            requests.clear();
            recording = false;
        });
}

void audiomanager::awake() {
    // A volume1 set before this call is lost.
    volume1 = 0.5f;
    for (sound& entry : sounds) {
        entry.source = &object().addPart<engine::AudioSource>();
        entry.source->setClip(entry.clip.name);
        // Lasts only until update runs: an entry authored at 0.8 then plays at volume1, 0.5 unless
        // changed.
        entry.source->setVolume(entry.volume);
        entry.source->setPitch(entry.pitch);
        entry.source->setLoop(entry.loop);
        entry.source->setMute(entry.mute);
    }
}

void audiomanager::update() {
    for (sound& entry : sounds) {
        if (entry.source) {
            entry.source->setVolume(volume1);
        }
    }
}

sound* audiomanager::find(const std::string& name) {
    for (sound& entry : sounds) {
        // With duplicate names the earliest entry wins and later ones cannot be reached by name.
        if (entry.name == name) {
            return &entry;
        }
    }
    engine::log::error("sound \"" + name + "\" is not in the sound registry of scene \"" +
                       engine().sceneName() + "\"");
    return nullptr;
}

void audiomanager::play(const std::string& name) {
    // Noted before the lookup, as is the recorded request, so names missing from the registry
    // appear too.
    engine::journal::note("sound:" + name);
    if (recording) {
        requests.push_back(name);
    }
    if (sound* entry = find(name); entry && entry->source) {
        entry->source->play();
    }
}

void audiomanager::stop(const std::string& name) {
    if (sound* entry = find(name); entry && entry->source) {
        // Only the mute flag changes, which returnplay clears again.
        entry->source->setMute(true);
    }
}

void audiomanager::returnplay(const std::string& name) {
    if (sound* entry = find(name); entry && entry->source) {
        entry->source->setMute(false);
    }
}

} // namespace game
