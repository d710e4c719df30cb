// The script registry: every scene script class by its authored name, so that scene files and
// tools can create scripts, bind their fields and call their operations by name.
#pragma once

#include "platform/core/ScriptClass.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A field's value, read for tools and tests.
using FieldValue = std::variant<std::monostate, bool, int, float, std::string, const SceneObject*>;

class ScriptRegistry {
  public:
    // Registers class T under its authored name, T::kClassName, which the class states beside its
    // describe(ClassBuilder<T>&), the list of its members.
    template <class T> ScriptClass& add() { return add<T>(T::kClassName); }

    // Registers class T under the name given: a test's stand-in for a class of another name.
    template <class T> ScriptClass& add(const std::string& name) {
        auto c = std::make_unique<ScriptClass>();
        c->name = name;
        c->create = [] { return std::unique_ptr<Script>(std::make_unique<T>()); };
        ClassBuilder<T> builder(*c);
        T::describe(builder);
        ScriptClass& added = *c;
        classes_[name] = std::move(c);
        return added;
    }

    // The class with this authored name, or null.
    const ScriptClass* find(const std::string& name) const;

    // Every class, sorted by name.
    std::vector<const ScriptClass*> all() const;

    // The names of every class, sorted.
    std::vector<std::string> names() const;

    // Creates a new script of the class (not yet attached to an object).
    std::unique_ptr<Script> create(const ScriptClass& scriptClass) const;

    // Puts every class-level field back to its start value, as a new process would have it.
    void resetProcessState() const;

    // The listing printed by `wardrobe classes`: one line per item, classes by name, members
    // in declared order ("CLASS field NAME TYPE", "CLASS static NAME TYPE", "CLASS op NAME [int]").
    std::string listing() const;

  private:
    std::map<std::string, std::unique_ptr<ScriptClass>> classes_;
};

// Reads the value behind a slot (objects of part fields read as their owner).
FieldValue readSlot(const FieldSlot& slot);

// A field value as tools print it: true/false, a number, a quoted text, an object path or none.
std::string formatValue(const FieldValue& value);

} // namespace engine
