// Reading the game's process-wide state the way tools do: a class-level field of a registered
// script class, found by its authored names through the registry (ScriptClass::statics).
#pragma once

#include "platform/core/ScriptRegistry.h"

#include <string>
#include <variant>

namespace app {

// The class-level field CLASS.FIELD holding a T (bool, int, ...); null when the class, the
// field or its type is not there.
template <class T>
T* classLevelField(const engine::ScriptRegistry& registry, const std::string& className,
                   const std::string& fieldName) {
    const engine::ScriptClass* c = registry.find(className);
    const engine::FieldInfo* field = c ? c->findStatic(fieldName) : nullptr;
    if (!field) {
        return nullptr;
    }
    const engine::FieldSlot slot = field->slot(nullptr, 0);
    T* const* where = std::get_if<T*>(&slot);
    return where ? *where : nullptr;
}

} // namespace app
