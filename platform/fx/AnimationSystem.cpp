#include "platform/fx/AnimationSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/fx/AnimatorReader.h"

namespace engine {

namespace {

// The problem with one clip event, or "" when it will find its operation.
std::string eventProblem(Engine& engine, SceneObject& owner, const ClipEvent& e) {
    SceneObject* target = e.target.empty() ? &owner : engine.find(e.target);
    if (!target && !e.live) {
        return "no object at path \"" + e.target + "\"";
    }
    const ScriptClass* scriptClass = engine.registry().find(e.className);
    if (!scriptClass) {
        return "unknown script class \"" + e.className + "\"";
    }
    const OpInfo* op = scriptClass->findOp(e.operation);
    if (!op) {
        return e.className + " has no operation \"" + e.operation + "\"";
    }
    if (op->takesInt != e.argument.has_value()) {
        return e.className + "." + e.operation +
               (op->takesInt ? " takes one whole number" : " takes no argument");
    }
    if (e.live) {
        return ""; // which instance is live is known only when the event fires
    }
    for (const auto& s : target->scripts()) {
        if (&s->scriptClass() == scriptClass) {
            return "";
        }
    }
    return "object \"" + target->path() + "\" holds no " + e.className;
}

} // namespace

AnimationSystem::AnimationSystem() {
    installAnimatorReader();
}

void AnimationSystem::advance(Engine& engine, float dt) {
    for (SceneObject* o : engine.objectsInOrder()) {
        if (!o->animator) {
            continue;
        }
        if (o->activeInHierarchy()) {
            o->animator->advance(dt);
        } else {
            o->animator->restartOnNextAdvance();
        }
    }
}

void AnimationSystem::sceneLoaded(Engine& engine) {
    for (SceneObject* o : engine.objectsInOrder()) {
        const AnimatorGraph* graph = o->animator ? o->animator->graph() : nullptr;
        if (!graph) {
            continue;
        }
        for (const AnimatorState& state : graph->states) {
            const std::string where =
                engine.sceneName() + ": " + o->path() + ": animator state \"" + state.name + "\"";
            for (const AnimationTrack& track : state.clip.tracks) {
                if (!track.path.empty() && !o->findPath(track.path)) {
                    log::error(where + ": no child at path \"" + track.path + "\"");
                }
            }
            for (const ClipEvent& e : state.clip.events) {
                const std::string problem = eventProblem(engine, *o, e);
                if (!problem.empty()) {
                    log::error(where + ": event " + e.className + "." + e.operation + ": " +
                               problem);
                }
            }
        }
    }
}

} // namespace engine
