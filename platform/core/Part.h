// Parts: the data a scene object carries for a system built on core (a button for the button
// input, a particle effect for the particle system, an audio source for the mixer). Core knows a
// part only as a Part with a PartType: an object stores its parts by type (SceneObject::part),
// a template copy copies them, and a script field that refers to one (`ParticleEffect* Stars;`)
// is filled from an object path. What a part means is left to its own module.
//
// How a part and its system meet (the button, say):
//   - the part derives from Part and describes itself to the store:
//       struct Button : Part { static constexpr PartTraits kPart{.name = "button", ...}; ... };
//   - its module's PartReader adds it while a scene loads: object.addPart<Button>()
//   - its FrameSystem, handed to the engine by whoever builds it
//     (platform/systems/StandardSystems.h), walks the objects that carry one each frame:
//       for (SceneObject* o : engine.objectsWith<Button>()) { o->part<Button>() ... }
// Core includes none of these modules; they include core.
//
// Index:
//   Part, PartTraits   - the base of every part and how a part type describes itself
//   PartType           - what the store knows of one part type, one per type (partTypeOf<P>)
//   PartSlot           - a script field that holds a pointer to a part
#pragma once

#include <functional>
#include <type_traits>

namespace engine {

class SceneObject;

// The base of every part: the object that carries it (set by SceneObject::addPart).
struct Part {
    SceneObject* owner = nullptr;
};

// How a part type describes itself, as `static constexpr PartTraits kPart{...}` in the type.
struct PartTraits {
    const char* name;      // in load problems: "object \"Stars\" has no particle effect"
    const char* fieldWord; // how tools print a script field that refers to one ("particle")
    bool several = false;  // an object may carry several (audio sources); else addPart replaces
    bool copied = true; // a template copy copies it (a voice is not: the copy's scripts add theirs)
};

// Maps an object of a copied template to its copy (other objects map to themselves).
using ObjectRemap = std::function<SceneObject*(SceneObject*)>;

// What the store knows of one part type; its address is the type's key in every lookup.
struct PartType {
    PartTraits traits;
    void (*destroy)(Part*);
    Part* (*copy)(const Part&); // a new part like this one, for template copies
    // Points the references a copied part holds at the copies (a button's bindings); may be null.
    void (*remap)(Part&, const ObjectRemap&);
};

namespace detail {

// A part type may point its references at a copy's objects with remapObjects(remap).
template <class P>
concept RemapsObjects = requires(P& part, const ObjectRemap& remap) {
    part.remapObjects(remap);
};

template <class P> constexpr PartType makePartType() {
    static_assert(std::is_base_of_v<Part, P>, "a part type derives from engine::Part");
    PartType type{P::kPart, nullptr, nullptr, nullptr};
    type.destroy = [](Part* part) { delete static_cast<P*>(part); };
    type.copy = [](const Part& part) -> Part* { return new P(static_cast<const P&>(part)); };
    if constexpr (RemapsObjects<P>) {
        type.remap = [](Part& part, const ObjectRemap& remap) {
            static_cast<P&>(part).remapObjects(remap);
        };
    }
    return type;
}

} // namespace detail

// The one PartType of part type P; compare addresses, never names.
template <class P> inline constexpr PartType partTypeOf = detail::makePartType<P>();

// Where a script field that refers to a part lives, with its part type; lets core fill and read
// the field without knowing the part's module.
struct PartSlot {
    const PartType* type = nullptr;
    void* field = nullptr; // the field itself, a P*
    Part* (*get)(const void* field) = nullptr;
    void (*set)(void* field, Part* part) = nullptr;

    // The part the field points at, or null.
    Part* part() const { return get(field); }

    // Points the field at a part of the field's type.
    void point(Part* part) const { set(field, part); }
};

// The slot of a field `P* member` for part type P.
template <class P> PartSlot partSlotOf(P** field) {
    return {&partTypeOf<P>, field,
            [](const void* f) -> Part* { return *static_cast<P* const*>(f); },
            [](void* f, Part* part) { *static_cast<P**>(f) = static_cast<P*>(part); }};
}

} // namespace engine
