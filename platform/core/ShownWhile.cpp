/*
 * Makes objects follow the hierarchy state of the object their shownWhile points to. The reader
 * fills that pointer during loading; apply then reads it after the load and on each advance.
 */
#include "platform/core/ShownWhile.h"

#include "platform/core/Engine.h"

#include <nlohmann/json.hpp>

namespace engine {

// A single pass: a follower visited before its target, itself a follower, catches up on the next
// pass.
void ShownWhile::apply(Engine& engine) {
    for (SceneObject* o : engine.objectsInOrder()) {
        if (o->shownWhile) {
            const bool shown = o->shownWhile->activeInHierarchy();
            if (o->activeSelf() != shown) {
                o->setActive(shown);
            }
        }
    }
}

void ShownWhile::advance(Engine& engine, float /*dt*/) {
    apply(engine);
}

void ShownWhile::sceneLoaded(Engine& engine) {
    apply(engine);
}

namespace {

void readShownWhile(const nlohmann::json& value, SceneObject& o, const Where& where,
                    PartLoad& load) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        load.problem(where, "expected an object path");
        return;
    }
    // The path may name an object not built yet, so the pointer is set later; `o` must still exist
    // then.
    load.referLater(where, value.get<std::string>(),
                    [&o](SceneObject* target) { o.shownWhile = target; });
}

} // namespace

PartReader shownWhileReader() {
    return {"shownWhile", &readShownWhile};
}

} // namespace engine
