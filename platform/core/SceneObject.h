// A scene object: a node of the scene tree with an own active flag, a transform, a sprite
// name, the parts it carries and the scene scripts attached to it.
//
// An object is visible and its scripts run only while it and all its parents are active
// ("active in hierarchy"). Game code sets and reads only the own flag.
//
// Parts (Part.h) are the data the systems built on core read: a button, a collider, a camera, a
// particle effect, an animation controller, audio sources. The object keeps them in a short
// list keyed by part type (the first few inside the object), so `part<Button>()` compares a few
// pointers and allocates nothing (the renderer and the systems ask every object each frame);
// core itself includes none of the modules that define them. Collider and camera are core's own
// parts, stored the same way, so that template copies and script fields treat every part alike.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Part.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class Script;

// Position is local to the parent (design pixels, y down); size is the drawn size of the
// sprite and the default hit area of a button.
struct Transform {
    Vec2 position;
    Vec2 size;
    float scale = 1;
    float rotation = 0; // degrees, clockwise
    float alpha = 1;    // 0..1, multiplied down the tree
};

class SceneObject {
  public:
    explicit SceneObject(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // The object's own name.
    const std::string& name() const { return name_; }

    // The names from the root down, joined by '/' ("Girl/Dress3").
    std::string path() const;

    // The own active flag, not counting the parents.
    bool activeSelf() const { return active_; }

    // Sets the own active flag; scripts that become active in hierarchy wake up at once.
    void setActive(bool active);

    // True when this object and all its parents are active.
    bool activeInHierarchy() const;

    // The parent, or null for a root object.
    SceneObject* parent() const { return parent_; }

    // The number of children.
    int childCount() const { return static_cast<int>(children_.size()); }

    // The child at a position, from 0; null when out of range.
    SceneObject* child(int index) const;

    // The first child with this name, or null.
    SceneObject* findChild(const std::string& name) const;

    // Follows a relative path of child names ("Body/Dress3"); null when a step is missing.
    SceneObject* findPath(const std::string& relativePath);

    // Adds a new child object at the end of the children.
    SceneObject& addChild(std::string name);

    // Adds an existing object as the last child.
    SceneObject& adoptChild(std::unique_ptr<SceneObject> child);

    // Detaches a child and hands it back (null when it is not a child).
    std::unique_ptr<SceneObject> releaseChild(SceneObject* child);

    // The world position: the parents' positions added up (design pixels).
    Vec2 worldPosition() const;

    // The scale multiplied down the tree.
    float worldScale() const;

    // The engine this object lives in, or null for an object not (yet) in a scene.
    Engine* engine() const { return engine_; }

    Transform transform;
    bool survivesLoads = false; // set by Engine::keepAlive
    std::string sprite; // sprite name, "" for none (e.g. "ui/play" for assets/art/ui/play.svg)
    // Words that scene data attaches to say what the object is ("arm-left"); the engine gives
    // them no meaning, tests and tools read them.
    std::vector<std::string> tags;
    // When set, the engine shows this object exactly while that one is active in hierarchy
    // (a worn-item mark that follows its item); see ShownWhile.h.
    SceneObject* shownWhile = nullptr;

    // One part in the store: its type (the key) and the part, owned by the object.
    struct PartEntry {
        const PartType* type = nullptr;
        Part* part = nullptr;
    };

    // The parts of one type in the order they were added, for parts an object may carry
    // several of (`for (AudioSource& s : o.parts<AudioSource>())`).
    template <class P> class PartsOf;

    // The part of type P, or null when the object has none (the first, for several).
    template <class P> P* part() const { return static_cast<P*>(partOf(partTypeOf<P>)); }

    // The first part of a type, or null; for core's work on parts of any type.
    Part* partOf(const PartType& type) const {
        // Every inline slot is compared, used or not (an unused one holds no type): no loop
        // whose length changes from object to object.
        static_assert(kPartsInline == 3);
        if (inlineTypes_[0] == &type) {
            return inlineParts_[0];
        }
        if (inlineTypes_[1] == &type) {
            return inlineParts_[1];
        }
        if (inlineTypes_[2] == &type) {
            return inlineParts_[2];
        }
        return partCount_ > kPartsInline ? partBeyond(type) : nullptr;
    }

    // Adds a part of type P made from args and hands it back; a part the object may carry only
    // one of replaces the one it had.
    template <class P, class... Args> P& addPart(Args&&... args) {
        P* made = new P(std::forward<Args>(args)...);
        adopt(partTypeOf<P>, made);
        return *made;
    }

    // The parts of type P in the order they were added.
    template <class P> PartsOf<P> parts() const { return PartsOf<P>(*this); }

    // How many parts the object carries.
    std::size_t partCount() const { return partCount_; }

    // A part with its type by position, from 0, in the order the parts were added.
    PartEntry partEntry(std::size_t index) const {
        return index < kPartsInline ? PartEntry{inlineTypes_[index], inlineParts_[index]}
                                    : partsBeyond_[index - kPartsInline];
    }

    // Removes and destroys a part of this object; nothing happens for a part it does not carry.
    void removePart(const Part& part);

    // Gives the object a part made elsewhere with `new`, of the given type, which the object
    // then owns (a template copy's parts); otherwise as addPart.
    void adopt(const PartType& type, Part* part);

    // Attaches a script; the object owns it.
    Script& addScript(std::unique_ptr<Script> script);
    const std::vector<std::unique_ptr<Script>>& scripts() const { return scripts_; }

    // Calls fn on this object and every descendant, parents before children (scene order).
    template <class Fn> void visit(Fn&& fn) {
        fn(*this);
        for (auto& c : children_) {
            c->visit(fn);
        }
    }

    // Gives this subtree to an engine (or takes it away with null).
    void attachTo(Engine* engine);

    // Scene objects alive in the process now (made and not yet destroyed), for the memory
    // checks that look for objects a scene load leaves behind.
    static std::size_t liveCount() { return live_; }

  private:
    void appendPart(PartEntry entry);
    Part* partBeyond(const PartType& type) const;

    std::string name_;
    // The parts, the first few inside the object: the renderer and the systems ask every
    // object for its parts each frame, and most objects carry none to three, so a lookup reads
    // the object itself, next to the flags activeInHierarchy reads, not a list elsewhere.
    static constexpr std::size_t kPartsInline = 3;
    bool active_ = true;
    std::uint32_t partCount_ = 0;
    SceneObject* parent_ = nullptr;
    std::array<const PartType*, kPartsInline> inlineTypes_{};
    std::array<Part*, kPartsInline> inlineParts_{};
    std::vector<PartEntry> partsBeyond_;
    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Script>> scripts_;
    static inline std::size_t live_ = 0; // main thread only, as every scene object is
};

template <class P> class SceneObject::PartsOf {
  public:
    // Steps through the object's parts, stopping at those of type P.
    class iterator {
      public:
        iterator(const SceneObject& object, std::size_t at) : object_(&object), at_(at) { skip(); }
        P& operator*() const { return *static_cast<P*>(object_->partEntry(at_).part); }
        iterator& operator++() {
            ++at_;
            skip();
            return *this;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

      private:
        void skip() {
            while (at_ < object_->partCount() && object_->partEntry(at_).type != &partTypeOf<P>) {
                ++at_;
            }
        }
        const SceneObject* object_;
        std::size_t at_;
    };

    // The parts of type P that an object carries.
    explicit PartsOf(const SceneObject& object) : object_(object) {}

    // The first part of type P (end() when there is none).
    iterator begin() const { return iterator(object_, 0); }

    // Past the object's last part.
    iterator end() const { return iterator(object_, object_.partCount()); }

    // How many parts of type P the object carries.
    std::size_t size() const {
        std::size_t n = 0;
        for (auto it = begin(); it != end(); ++it) {
            ++n;
        }
        return n;
    }

  private:
    const SceneObject& object_;
};

} // namespace engine
