// Reading the game's process-wide state the way tools do: a class-level field of a registered
// script class, found by its authored names through the registry (ScriptClass::statics).
#pragma once

#include "platform/core/ScriptRegistry.h"

#include <string>
#include <variant>

namespace app {

// Where a class-level field (one of ScriptClass::statics) keeps its T (bool, int, ...); null
// when it holds another type.
template <class T> T* classLevelValue(const engine::FieldInfo& field) {
    const engine::FieldSlot slot = field.slot(nullptr, 0);
    T* const* where = std::get_if<T*>(&slot);
    return where ? *where : nullptr;
}

// The class-level field CLASS.FIELD holding a T; null when the class, the field or its type is
// not there.
template <class T>
T* classLevelField(const engine::ScriptRegistry& registry, const std::string& className,
                   const std::string& fieldName) {
    const engine::ScriptClass* c = registry.find(className);
    const engine::FieldInfo* field = c ? c->findStatic(fieldName) : nullptr;
    return field ? classLevelValue<T>(*field) : nullptr;
}

} // namespace app
