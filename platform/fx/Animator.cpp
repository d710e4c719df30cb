// Index:
//   parameters and graph
//   advancing (transitions, clip time, looping)
//   clip values and events
#include "platform/fx/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
// A looping clip much shorter than a frame fires its events at most this often per frame; the
// rest of the time is skipped.
constexpr int kMaxCyclesPerAdvance = 8;

// Frame times add up with rounding errors; a time this close to a key, an event or the end
// counts as reached, so that ten frames of 0.1 s do reach 1 s.
constexpr double kTimeSlack = 1e-5;

const std::string kNoState;
} // namespace

// ---- parameters and graph -------------------------------------------------------------------

Animator::Animator(const Animator& other) : Part(other) {
    *this = other;
}

Animator& Animator::operator=(const Animator& other) {
    if (this != &other) {
        owner = other.owner;
        parameters_ = other.parameters_;
        setGraph(other.graph_);
    }
    return *this;
}

void Animator::setBool(const std::string& name, bool value) {
    parameters_[name] = value;
}

bool Animator::getBool(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

void Animator::setGraph(std::shared_ptr<const AnimatorGraph> graph) {
    graph_ = std::move(graph);
    state_.reset();
    restartPending_ = true;
}

const std::string& Animator::stateName() const {
    if (!graph_ || !state_) {
        return kNoState;
    }
    return graph_->states[*state_].name;
}

// ---- advancing ------------------------------------------------------------------------------

void Animator::advance(float dt) {
    if (!graph_ || graph_->states.empty()) {
        return;
    }
    // Events may run any script; holding the graph keeps the clip alive while they do.
    const std::shared_ptr<const AnimatorGraph> graph = graph_;
    if (restartPending_ || !state_) {
        restartPending_ = false;
        enterState(graph->defaultState < graph->states.size() ? graph->defaultState : 0);
        return;
    }
    if (auto next = pickTransition()) {
        enterState(*next);
        return;
    }
    const AnimationClip& clip = graph->states[*state_].clip;
    const double step = std::isfinite(dt) && dt > 0 ? dt : 0.0;
    if (clip.loop && clip.length > 0) {
        double from = time_;
        double to = time_ + step;
        for (int cycles = 0; to + kTimeSlack >= clip.length; ++cycles) {
            if (cycles == kMaxCyclesPerAdvance) {
                to = std::fmod(to, static_cast<double>(clip.length));
                break;
            }
            if (!fireEvents(clip, from, clip.length)) {
                return;
            }
            to = std::max(0.0, to - clip.length);
            from = -1; // events at time 0 belong to the new cycle
            clipEnded_ = true;
        }
        time_ = to;
        writeValues(clip);
        fireEvents(clip, from, to);
        return;
    }
    if (valuesSettled_) {
        return;
    }
    const double from = time_;
    time_ = time_ + step + kTimeSlack >= clip.length ? clip.length : time_ + step;
    writeValues(clip);
    if (time_ >= clip.length) {
        clipEnded_ = true;
        valuesSettled_ = true;
    }
    fireEvents(clip, from, time_);
}

std::optional<std::size_t> Animator::pickTransition() const {
    for (const AnimatorTransition& t : graph_->transitions) {
        if (t.from != *state_ || (t.afterClip && !clipEnded_)) {
            continue;
        }
        bool holds = true;
        for (const AnimatorCondition& c : t.when) {
            holds = holds && getBool(c.parameter) == c.value;
        }
        if (holds) {
            return t.to;
        }
    }
    return std::nullopt;
}

void Animator::enterState(std::size_t index) {
    state_ = index;
    time_ = 0;
    const AnimationClip& clip = graph_->states[index].clip;
    clipEnded_ = clip.length <= 0;
    valuesSettled_ = clipEnded_;
    activeKeys_.assign(clip.tracks.size(), std::numeric_limits<std::size_t>::max());
    if (owner && owner->engine() && owner->engine()->tracing()) {
        owner->engine()->addTrace("animator state " + owner->path() + " " +
                                  graph_->states[index].name);
    }
    writeValues(clip);
    fireEvents(clip, -1, 0);
}

// ---- clip values and events -----------------------------------------------------------------

SceneObject* Animator::trackTarget(const AnimationTrack& track) const {
    if (!owner) {
        return nullptr;
    }
    return track.path.empty() ? owner : owner->findPath(track.path);
}

void Animator::writeValues(const AnimationClip& clip) {
    const float at = static_cast<float>(time_);
    const float keyTime = static_cast<float>(time_ + kTimeSlack); // for passing a held key
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        SceneObject* target = trackTarget(track);
        if (!target || track.keys.empty()) {
            continue;
        }
        if (track.property == AnimatedProperty::Active) {
            const std::size_t key = track.keyAt(keyTime);
            if (key != activeKeys_[i]) {
                activeKeys_[i] = key;
                applyTrackValue(track, track.keys[key].value, *target);
            }
        } else {
            applyTrackValue(track, track.sample(at), *target);
        }
    }
}

// Fires the events with after < time <= upTo; false when the object went inactive meanwhile
// (an event hid it), which ends this frame's work for the controller.
bool Animator::fireEvents(const AnimationClip& clip, double after, double upTo) {
    Engine* engine = owner ? owner->engine() : nullptr;
    if (!engine) {
        return true;
    }
    for (const ClipEvent& e : clip.events) {
        if (e.time <= after + kTimeSlack || e.time > upTo + kTimeSlack) {
            continue;
        }
        // The loader checked the call (CallCheck.h); Engine::callOperation checks it again, as
        // scripts may have changed the scene since.
        SceneObject* target = e.target.empty() ? owner : engine->find(e.target);
        if (e.live) {
            engine->callLiveOperation(e.className, e.operation, e.argument);
        } else if (!target) {
            log::error(owner->path() + ": animator event " + e.className + "." + e.operation +
                       ": no object at path \"" + e.target + "\"");
        } else {
            engine->callOperation(*target, e.className, e.operation, e.argument);
        }
        if (!owner->activeInHierarchy()) {
            return false;
        }
    }
    return true;
}

} // namespace engine
