/*
 * Tests a call in a fixed order, class, operation, argument, then target, and returns at the first
 * fault with its message. Each step relies on an earlier one: the operation is looked up in the
 * class just found, and the argument is judged by that operation. field() then turns the fault
 * into the authored key to blame.
 */
#include "platform/core/CallCheck.h"

#include "platform/core/ClosestName.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ScriptRegistry.h"

namespace engine {

const char* CallCheck::field() const {
    switch (fault) {
    case CallFault::UnknownClass:
        return "class";
    case CallFault::UnknownOperation:
        return "op";
    case CallFault::ArgumentMissing:
    case CallFault::ArgumentRefused:
        return "arg";
    case CallFault::TargetLacksClass:
        return "target";
    case CallFault::None:
        break;
    }
    return "";
}

CallCheck checkCall(const ScriptRegistry& registry, const OperationCall& call,
                    const SceneObject* target, ArgumentRule rule) {
    const ScriptClass* scriptClass = registry.find(call.className);
    if (!scriptClass) {
        return {CallFault::UnknownClass, "unknown script class \"" + call.className + "\"" +
                                             didYouMean(call.className, registry.names())};
    }
    const OpInfo* op = scriptClass->findOp(call.operation);
    if (!op) {
        return {CallFault::UnknownOperation,
                call.className + " has no operation \"" + call.operation + "\"" +
                    didYouMean(call.operation, scriptClass->opNames())};
    }
    const std::string name = call.className + "." + call.operation;
    // Under MayLeaveOut a missing number passes here, but a number given to an operation that
    // takes none is refused below under either rule.
    if (op->takesInt && !call.argument && rule == ArgumentRule::Exact) {
        return {CallFault::ArgumentMissing, name + " takes one whole number", op};
    }
    if (!op->takesInt && call.argument) {
        return {CallFault::ArgumentRefused, name + " takes no argument", op};
    }
    if (target) {
        bool holdsClass = false;
        for (const auto& s : target->scripts()) {
            // Classes are compared by address, so a script counts only when it refers to the very
            // ScriptClass object the registry returned.
            holdsClass = holdsClass || &s->scriptClass() == scriptClass;
        }
        if (!holdsClass) {
            return {CallFault::TargetLacksClass,
                    "object \"" + target->path() + "\" holds no " + call.className, op};
        }
    }
    return {CallFault::None, "", op};
}

} // namespace engine
