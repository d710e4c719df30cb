/*
 * Answers for script classes once ClassBuilder has described them: finds classes and members by
 * name, makes scripts, clears process-wide state and prints listings and values. A value takes
 * three steps: a FieldInfo's slot function yields a FieldSlot, readSlot copies what it points at
 * into a FieldValue, and formatValue turns that into text. Lookups return pointers into the
 * registry's own containers, so a caller may keep one only while the class stays registered and
 * its member lists do not change. Classes come out in the map's name order, members in the order
 * they were described.
 */
#include "platform/core/ScriptRegistry.h"

#include "platform/core/SceneObject.h"

#include <sstream>

namespace engine {

const char* fieldTypeWord(FieldType type) {
    switch (type) {
    case FieldType::Object:
        return "object";
    case FieldType::Bool:
        return "bool";
    case FieldType::Int:
        return "int";
    case FieldType::Float:
        return "float";
    case FieldType::Text:
        return "text";
    case FieldType::Records:
        return "records";
    case FieldType::Part:
        return "part"; // a field's own typeWord names the part ("particle")
    case FieldType::Sprite:
        return "sprite";
    case FieldType::Clip:
        return "clip";
    case FieldType::Opaque:
        return "internal";
    }
    // The switch has no default, so a compiler can warn of an enumerator without a case; this
    // return serves values outside the enumeration.
    return "internal";
}

namespace {
// Linear search in which the first of two equal names wins. The pointer refers into the vector, so
// adding a field afterwards may invalidate it.
const FieldInfo* findIn(const std::vector<FieldInfo>& fields, const std::string& name) {
    for (const auto& f : fields) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}
} // namespace

// Asks each field for its slot in this script and compares bare addresses, whatever the value's
// type. The script must be an instance of the class described here, since the slot functions cast
// it to that class unchecked.
const FieldInfo* ScriptClass::fieldAt(Script& script, const void* address) const {
    for (const FieldInfo& f : fields) {
        // Both kinds yield an empty slot, which the visitor turns into null; without this skip a
        // null `address` would match the first of them.
        if (f.type == FieldType::Records || f.type == FieldType::Opaque) {
            continue;
        }
        // Instance fields ignore the index; it matters only to the elements of a records field.
        const FieldSlot slot = f.slot(&script, 0);
        const void* at = std::visit(
            [](auto where) -> const void* {
                if constexpr (std::is_pointer_v<decltype(where)>) {
                    return where;
                } else if constexpr (std::is_same_v<decltype(where), PartSlot>) {
                    return where.field;
                } else {
                    return nullptr;
                }
            },
            slot);
        if (at == address) {
            return &f;
        }
    }
    return nullptr;
}

const FieldInfo* ScriptClass::findField(const std::string& fieldName) const {
    return findIn(fields, fieldName);
}

const FieldInfo* ScriptClass::findStatic(const std::string& fieldName) const {
    return findIn(statics, fieldName);
}

const OpInfo* ScriptClass::findOp(const std::string& opName) const {
    for (const auto& op : ops) {
        if (op.name == opName) {
            return &op;
        }
    }
    return nullptr;
}

// The map owns each class through a unique_ptr, so registering further classes leaves this pointer
// valid. Registering the same name again destroys the earlier class.
const ScriptClass* ScriptRegistry::find(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ScriptClass::fieldNames() const {
    std::vector<std::string> names;
    for (const FieldInfo& f : fields) {
        names.push_back(f.name);
    }
    return names;
}

// Instance names come first, then class-level ones; a name used by both appears twice.
std::vector<std::string> ScriptClass::allFieldNames() const {
    std::vector<std::string> names = fieldNames();
    for (const FieldInfo& f : statics) {
        names.push_back(f.name);
    }
    return names;
}

std::vector<std::string> ScriptClass::opNames() const {
    std::vector<std::string> names;
    for (const OpInfo& op : ops) {
        names.push_back(op.name);
    }
    return names;
}

std::vector<std::string> ScriptRegistry::names() const {
    std::vector<std::string> names;
    for (const auto& [name, c] : classes_) {
        names.push_back(name);
    }
    return names;
}

std::vector<const ScriptClass*> ScriptRegistry::all() const {
    std::vector<const ScriptClass*> out;
    for (const auto& [name, c] : classes_) {
        out.push_back(c.get());
    }
    return out;
}

// The new script keeps the address of its class description, so that ScriptClass must outlive the
// script.
std::unique_ptr<Script> ScriptRegistry::create(const ScriptClass& scriptClass) const {
    auto script = scriptClass.create();
    script->class_ = &scriptClass;
    return script;
}

// Each reset holds the address of the state it clears and needs no script, so this works with none
// alive and leaves the instance fields of live scripts as they are.
void ScriptRegistry::resetProcessState() const {
    for (const auto& [name, c] : classes_) {
        for (const auto& reset : c->resets) {
            reset();
        }
    }
}

std::string ScriptRegistry::listing() const {
    std::ostringstream out;
    for (const auto& [name, c] : classes_) {
        out << name << " class\n";
        for (const auto& f : c->fields) {
            out << name << " field " << f.name << ' ' << f.typeWord << '\n';
        }
        for (const auto& f : c->statics) {
            out << name << " static " << f.name << ' ' << f.typeWord << '\n';
        }
        for (const auto& op : c->ops) {
            // Operations made by ClassBuilder::ops carry their number bound inside, so a family
            // over 1 to 3 lists three names without " int".
            out << name << " op " << op.name << (op.takesInt ? " int" : "") << '\n';
        }
    }
    return out.str();
}

namespace {
// One overload for each alternative of FieldSlot: a new alternative fails to compile until it is
// given one here.
struct SlotReader {
    FieldValue operator()(std::monostate) const { return std::monostate{}; }
    // FieldValue can also hold a bool, to which pointers convert; the cast names the object
    // alternative exactly.
    FieldValue operator()(SceneObject** p) const { return static_cast<const SceneObject*>(*p); }
    FieldValue operator()(bool* p) const { return *p; }
    FieldValue operator()(int* p) const { return *p; }
    FieldValue operator()(float* p) const { return *p; }
    FieldValue operator()(std::string* p) const { return *p; }
    // A part field reads as the object that carries the part.
    FieldValue operator()(const PartSlot& p) const {
        const Part* part = p.part();
        return static_cast<const SceneObject*>(part ? part->owner : nullptr);
    }
    FieldValue operator()(SpriteRef* p) const { return p->name; }
    FieldValue operator()(ClipRef* p) const { return p->name; }
};
} // namespace

// Follows the slot's pointer, so the script or static that owns the value must still be alive.
FieldValue readSlot(const FieldSlot& slot) {
    return std::visit(SlotReader{}, slot);
}

std::string formatValue(const FieldValue& value) {
    struct Formatter {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        // Stream formatting gives at most six significant digits and no trailing zeros: 0.5 prints
        // as 0.5, where std::to_string would give 0.500000.
        std::string operator()(float f) const {
            std::ostringstream s;
            s << f;
            return s.str();
        }
        // The quotes tell a text that reads none from an unset value.
        std::string operator()(const std::string& s) const { return '"' + s + '"'; }
        std::string operator()(const SceneObject* o) const { return o ? o->path() : "none"; }
    };
    return std::visit(Formatter{}, value);
}

} // namespace engine
