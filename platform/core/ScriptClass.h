// Script classes as the engine sees them: the authored name, the fields that scene files fill
// and tools read, the class-level (process-wide) fields, and the button operations.
//
// Index:
//   FieldType, FieldSlot  - what a field holds and where it lives
//   FieldInfo, OpInfo     - one field / one operation of a class
//   ScriptClass           - a registered class
//   ClassBuilder<T>       - how a script class describes itself (see any script's describe())
#pragma once

#include "platform/core/Part.h"
#include "platform/core/Script.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class SceneObject;

// A sprite name held by a script field (e.g. the "on" image of a switch).
struct SpriteRef {
    std::string name;
};

// An audio clip held by a script field or record, by sound name ("click").
struct ClipRef {
    std::string name;
};

enum class FieldType {
    Object,
    Bool,
    Int,
    Float,
    Text,
    Records,
    Part, // a pointer to a part of another object (a particle effect, a button); see PartSlot
    Sprite,
    Clip,
    Opaque, // state a script keeps that files cannot set (handles, sources)
};

// The short word by which tools print a field type.
const char* fieldTypeWord(FieldType type);

// Where a field's value lives, typed.
using FieldSlot = std::variant<std::monostate, SceneObject**, bool*, int*, float*, std::string*,
                               PartSlot, SpriteRef*, ClipRef*>;

struct FieldInfo;

// The elements of an array-of-records field (such as the sound entries of a registry).
struct RecordArray {
    std::function<std::size_t(Script&)> size;
    std::function<void(Script&, std::size_t)> resize;
    std::vector<FieldInfo> elementFields; // slots take (script, element index)
};

struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Opaque;
    std::string typeWord;           // printed by tools; defaults to fieldTypeWord(type)
    const PartType* part = nullptr; // for FieldType::Part: the part type it refers to
    // Instance fields: the slot inside a live script (and element index for record fields).
    // Class-level fields: the slot ignores both arguments.
    std::function<FieldSlot(Script*, std::size_t)> slot;
    std::shared_ptr<RecordArray> records; // for FieldType::Records
};

struct OpInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(Script&, int)> call;
};

struct ScriptClass {
    std::string name;
    std::function<std::unique_ptr<Script>()> create;
    std::vector<FieldInfo> fields;             // instance fields, in declared order
    std::vector<FieldInfo> statics;            // class-level fields, in declared order
    std::vector<OpInfo> ops;                   // button operations, in declared order
    std::vector<std::function<void()>> resets; // extra process-wide state to clear
    std::vector<std::string> sounds;           // sound names the class plays (`wardrobe check`)
    std::vector<std::string> scenes;           // scene names the class loads (`wardrobe check`)
    std::vector<std::string> selfSet;          // fields the class fills itself (`wardrobe check`)
    bool survives = false; // keeps its object alive across loads (`wardrobe check`)

    const FieldInfo* findField(const std::string& fieldName) const;
    const FieldInfo* findStatic(const std::string& fieldName) const;
    const OpInfo* findOp(const std::string& opName) const;

    // The names of its instance fields, of its instance and class-level fields, of its
    // operations (for "did you mean").
    std::vector<std::string> fieldNames() const;
    std::vector<std::string> allFieldNames() const;
    std::vector<std::string> opNames() const;

    // The instance field of a script whose value lives at an address (&script.Dress[3] gives
    // "Dress3"), or null; lets a script name the field of a value it was handed.
    const FieldInfo* fieldAt(Script& script, const void* address) const;
};

namespace detail {

// A pointer to a part type that scene files may refer to (one with a field word). The part's
// header must be included where the script describes the field.
template <class M> constexpr bool isPartField() {
    if constexpr (std::is_pointer_v<M> && !std::is_same_v<M, SceneObject*>) {
        using P = std::remove_pointer_t<M>;
        if constexpr (std::is_base_of_v<Part, P>) {
            return P::kPart.fieldWord != nullptr;
        }
    }
    return false;
}

template <class M> constexpr FieldType fieldTypeOf() {
    if constexpr (std::is_same_v<M, SceneObject*>) {
        return FieldType::Object;
    } else if constexpr (std::is_same_v<M, bool>) {
        return FieldType::Bool;
    } else if constexpr (std::is_same_v<M, int>) {
        return FieldType::Int;
    } else if constexpr (std::is_same_v<M, float>) {
        return FieldType::Float;
    } else if constexpr (std::is_same_v<M, std::string>) {
        return FieldType::Text;
    } else if constexpr (isPartField<M>()) {
        return FieldType::Part;
    } else if constexpr (std::is_same_v<M, SpriteRef>) {
        return FieldType::Sprite;
    } else if constexpr (std::is_same_v<M, ClipRef>) {
        return FieldType::Clip;
    } else {
        return FieldType::Opaque;
    }
}

// The part type a field of type M refers to, or null for a field that is not a part field.
template <class M> constexpr const PartType* partTypeOfField() {
    if constexpr (isPartField<M>()) {
        return &partTypeOf<std::remove_pointer_t<M>>;
    } else {
        return nullptr;
    }
}

// The word by which tools print a field of type M ("particle" for a ParticleEffect*).
template <class M> const char* fieldWordOf() {
    if constexpr (isPartField<M>()) {
        return std::remove_pointer_t<M>::kPart.fieldWord;
    } else {
        return fieldTypeWord(fieldTypeOf<M>());
    }
}

template <class M> FieldSlot slotOf(M* where) {
    if constexpr (fieldTypeOf<M>() == FieldType::Opaque) {
        (void)where;
        return std::monostate{};
    } else if constexpr (fieldTypeOf<M>() == FieldType::Part) {
        return FieldSlot{partSlotOf(where)};
    } else {
        return FieldSlot{where};
    }
}

} // namespace detail

// Describes the fields of one record type, for array-of-records fields.
template <class R> class RecordBuilder {
  public:
    // Adds a field of the record.
    template <class M> RecordBuilder& field(std::string name, M R::*member) {
        FieldInfo info;
        info.name = std::move(name);
        info.type = detail::fieldTypeOf<M>();
        info.typeWord = detail::fieldWordOf<M>();
        info.part = detail::partTypeOfField<M>();
        info.slot = nullptr; // filled by ClassBuilder::records, which knows the array
        memberSlots_.push_back([member](R& r) { return detail::slotOf(&(r.*member)); });
        fields_.push_back(std::move(info));
        return *this;
    }

  private:
    template <class T> friend class ClassBuilder;
    std::vector<FieldInfo> fields_;
    std::vector<std::function<FieldSlot(R&)>> memberSlots_;
};

// How a script class describes itself to the registry.
template <class T> class ClassBuilder {
  public:
    explicit ClassBuilder(ScriptClass& target) : class_(target) {}

    // An instance field filled from scene data, by its authored name. The member may be T's own
    // or inherited from a base class B of T (&T::x names B's member when B declares x).
    template <class M, class B>
    requires std::is_base_of_v<B, T> ClassBuilder& field(std::string name, M B::*member) {
        FieldInfo info;
        info.name = std::move(name);
        info.type = detail::fieldTypeOf<M>();
        info.typeWord = detail::fieldWordOf<M>();
        info.part = detail::partTypeOfField<M>();
        info.slot = [member](Script* s, std::size_t) {
            return detail::slotOf(&(static_cast<T*>(s)->*member));
        };
        class_.fields.push_back(std::move(info));
        return *this;
    }

    // A numbered family of instance fields, named prefix + number from `first` (Dress0..); the
    // array may be T's own or inherited from a base class B of T.
    template <class M, std::size_t N, class B>
    requires std::is_base_of_v<B, T> ClassBuilder&
    fields(const std::string& prefix, std::array<M, N> B::*member, int first = 0) {
        for (std::size_t i = 0; i < N; ++i) {
            FieldInfo info;
            info.name = prefix + std::to_string(first + static_cast<int>(i));
            info.type = detail::fieldTypeOf<M>();
            info.typeWord = detail::fieldWordOf<M>();
            info.part = detail::partTypeOfField<M>();
            info.slot = [member, i](Script* s, std::size_t) {
                return detail::slotOf(&((static_cast<T*>(s)->*member)[i]));
            };
            class_.fields.push_back(std::move(info));
        }
        return *this;
    }

    // A class-level (process-wide) field; it reads as zero/false/empty after a process reset.
    template <class M> ClassBuilder& staticField(std::string name, M* where) {
        FieldInfo info;
        info.name = std::move(name);
        info.type = detail::fieldTypeOf<M>();
        info.typeWord = detail::fieldWordOf<M>();
        info.part = detail::partTypeOfField<M>();
        info.slot = [where](Script*, std::size_t) { return detail::slotOf(where); };
        class_.statics.push_back(std::move(info));
        class_.resets.push_back([where] { *where = M{}; });
        return *this;
    }

    // A numbered family of class-level fields, named prefix + number from 0.
    template <class M, std::size_t N>
    ClassBuilder& staticFields(const std::string& prefix, std::array<M, N>* where) {
        for (std::size_t i = 0; i < N; ++i) {
            FieldInfo info;
            info.name = prefix + std::to_string(i);
            info.type = detail::fieldTypeOf<M>();
            info.typeWord = detail::fieldWordOf<M>();
            info.part = detail::partTypeOfField<M>();
            info.slot = [where, i](Script*, std::size_t) { return detail::slotOf(&(*where)[i]); };
            class_.statics.push_back(std::move(info));
        }
        class_.resets.push_back([where] { where->fill(M{}); });
        return *this;
    }

    // An array-of-records field (e.g. the registry's sound entries), printed as `typeWord`; the
    // vector may be T's own or inherited from a base class B of T.
    template <class R, class B>
    requires std::is_base_of_v<B, T> ClassBuilder& records(std::string name, std::string typeWord,
                                                           std::vector<R> B::*member,
                                                           const RecordBuilder<R>& recordFields) {
        auto array = std::make_shared<RecordArray>();
        array->size = [member](Script& s) { return (static_cast<T&>(s).*member).size(); };
        array->resize = [member](Script& s, std::size_t n) {
            (static_cast<T&>(s).*member).resize(n);
        };
        for (std::size_t f = 0; f < recordFields.fields_.size(); ++f) {
            FieldInfo element = recordFields.fields_[f];
            auto memberSlot = recordFields.memberSlots_[f];
            element.slot = [member, memberSlot](Script* s, std::size_t index) {
                return memberSlot((static_cast<T*>(s)->*member)[index]);
            };
            array->elementFields.push_back(std::move(element));
        }
        FieldInfo info;
        info.name = std::move(name);
        info.type = FieldType::Records;
        info.typeWord = std::move(typeWord);
        info.slot = [](Script*, std::size_t) { return FieldSlot{}; };
        info.records = std::move(array);
        class_.fields.push_back(std::move(info));
        return *this;
    }

    // A field that scene files cannot set but tools may list (handles, internal state).
    ClassBuilder& opaqueField(std::string name, std::string typeWord) {
        class_.fields.push_back(opaque(std::move(name), std::move(typeWord)));
        return *this;
    }

    // A class-level field that is not a plain value; `reset` clears it on a process reset.
    ClassBuilder& opaqueStatic(std::string name, std::string typeWord,
                               std::function<void()> reset) {
        class_.statics.push_back(opaque(std::move(name), std::move(typeWord)));
        class_.resets.push_back(std::move(reset));
        return *this;
    }

    // Process-wide state of the class that is not a field (logs, caches): cleared on a reset.
    ClassBuilder& onProcessReset(std::function<void()> reset) {
        class_.resets.push_back(std::move(reset));
        return *this;
    }

    // The sound names the class asks of the scene's registry, so that `wardrobe check` can
    // tell a scene whose registry lacks one.
    ClassBuilder& plays(std::vector<std::string> names) {
        class_.sounds.insert(class_.sounds.end(), names.begin(), names.end());
        return *this;
    }

    // The scene names the class loads, so that `wardrobe check` can tell one no file provides.
    ClassBuilder& loads(std::vector<std::string> names) {
        class_.scenes.insert(class_.scenes.end(), names.begin(), names.end());
        return *this;
    }

    // Fields the class fills itself (at scene start, say), which scene data may leave unset
    // without `wardrobe check` asking for them.
    ClassBuilder& setsItself(std::vector<std::string> fieldNames) {
        class_.selfSet.insert(class_.selfSet.end(), fieldNames.begin(), fieldNames.end());
        return *this;
    }

    // The class keeps its object alive across scene loads, so that a live binding in any
    // scene may reach it (`wardrobe check` asks other live bindings for an instance in the scene).
    ClassBuilder& survivesLoads() {
        class_.survives = true;
        return *this;
    }

    // A button operation without arguments.
    ClassBuilder& op(std::string name, void (T::*fn)()) {
        class_.ops.push_back(
            {std::move(name), false, [fn](Script& s, int) { (static_cast<T&>(s).*fn)(); }});
        return *this;
    }

    // A button operation with one integer argument.
    ClassBuilder& opInt(std::string name, void (T::*fn)(int)) {
        class_.ops.push_back(
            {std::move(name), false, [fn](Script& s, int arg) { (static_cast<T&>(s).*fn)(arg); }});
        class_.ops.back().takesInt = true;
        return *this;
    }

    // A family of argument-less operations named prefix + k + suffix for k in [first, last];
    // each calls fn(k), so every authored name behaves as its own operation.
    ClassBuilder& ops(const std::string& prefix, const std::string& suffix, int first, int last,
                      void (T::*fn)(int)) {
        for (int k = first; k <= last; ++k) {
            class_.ops.push_back({prefix + std::to_string(k) + suffix, false,
                                  [fn, k](Script& s, int) { (static_cast<T&>(s).*fn)(k); }});
        }
        return *this;
    }

  private:
    // The info of a field without a slot that files or tools could reach.
    static FieldInfo opaque(std::string name, std::string typeWord) {
        FieldInfo info;
        info.name = std::move(name);
        info.type = FieldType::Opaque;
        info.typeWord = std::move(typeWord);
        info.slot = [](Script*, std::size_t) { return FieldSlot{}; };
        return info;
    }

    ScriptClass& class_;
};

} // namespace engine
