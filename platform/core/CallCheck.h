// The one answer to "is this a valid call?": a button binding, a clip event, a tool's step and
// Engine::callOperation all ask it before anything runs, so that the loader, `check`, the
// scenario runner and the running game cannot disagree. A call is valid when its class is
// registered, the class has the operation, the argument fits the operation and the target
// holds the class (a live call's instance is found only when it runs).
#pragma once

#include <optional>
#include <string>

namespace engine {

class ScriptRegistry;
class SceneObject;
struct OpInfo;

// A call of CLASS.OP with an optional whole-number argument.
struct OperationCall {
    std::string className;
    std::string operation;
    std::optional<int> argument;
};

// Whether the call must give the argument exactly as the operation declares it, or may leave
// out the number of an operation that takes one (a scenario `press` takes any such binding).
enum class ArgumentRule { Exact, MayLeaveOut };

// What is wrong with a call; the field names the part of an authored call that is at fault.
enum class CallFault {
    None,
    UnknownClass,
    UnknownOperation,
    ArgumentMissing,
    ArgumentRefused,
    TargetLacksClass
};

struct CallCheck {
    CallFault fault = CallFault::None;
    std::string message;        // "showcanave2 has no operation \"Fly\"", or "" when valid
    const OpInfo* op = nullptr; // the operation, once class and operation are known

    bool valid() const { return fault == CallFault::None; }

    // The key of an authored binding or event that is at fault: "class", "op", "arg" or
    // "target" ("" for a valid call).
    const char* field() const;
};

// Checks a call on a target object; a null target stands for a live call (class, operation
// and argument are checked, the instance is not).
CallCheck checkCall(const ScriptRegistry& registry, const OperationCall& call,
                    const SceneObject* target, ArgumentRule rule = ArgumentRule::Exact);

} // namespace engine
