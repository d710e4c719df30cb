/*
 * Turns the address of a script member back into its described field name, so callers pass only a
 * pointer, and drops names it has already logged.
 */
#include "game/UnsetFields.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

void setActiveIfSet(engine::SceneObject* object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

void UnsetFieldReports::report(engine::Script& script, const void* field) {
    const engine::ScriptClass& c = script.scriptClass();
    const engine::FieldInfo* info = c.fieldAt(script, field);
    const std::string name = c.name + "." + (info ? info->name : std::string("?"));
    // When the lookup gives null the name ends in "?", so all such fields of one script share a
    // single report.
    if (!reported_.insert(name).second) {
        return;
    }
    engine::log::error(script.engine().sceneName() + ": " + script.object().path() + ": " + name +
                       ": left unset, so the operation ends here");
}

} // namespace game
