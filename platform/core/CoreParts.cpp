/*
 * Turns the JSON of a collider or a camera into a part on the object, reporting malformed input
 * through the PartLoad; coreParts pairs each reader with its key for the scene loader.
 */
#include "platform/core/CoreParts.h"

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ShownWhile.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

void readCollider(const json& c, SceneObject& o, const Where& where, PartLoad& load) {
    Collider2D collider;
    bool ok = c.is_object();
    // When both keys are present, box wins and circle is not looked at.
    if (ok && c.contains("box")) {
        collider.shape = ColliderShape::Box;
        ok = load.readVec2(c["box"], collider.size, where.at("box"));
    } else if (ok && c.contains("circle")) {
        collider.shape = ColliderShape::Circle;
        ok = load.readNumber(c["circle"], collider.radius, where.at("circle"));
    } else {
        load.problem(where, "expected { \"box\": [w, h] } or { \"circle\": r }");
        ok = false;
    }
    if (ok && c.contains("offset")) {
        ok = load.readVec2(c["offset"], collider.offset, where.at("offset"));
    }
    // One value that fails to read leaves the object with no collider at all, rather than a
    // half-filled one.
    if (ok) {
        o.addPart<Collider2D>(collider);
    }
}

void readCamera(const json& c, SceneObject& o, const Where& where, PartLoad& load) {
    if (!c.is_object()) {
        load.problem(where, "expected an object");
        return;
    }
    Camera& camera = o.addPart<Camera>();
    // Without "main" the camera still exists, unmarked, and can serve as mainCamera's fallback.
    if (c.contains("main")) {
        load.readBool(c["main"], camera.main, where.at("main"));
    }
}

} // namespace

std::vector<PartReader> coreParts() {
    return {{"collider", &readCollider}, {"camera", &readCamera}, shownWhileReader()};
}

} // namespace engine
