/*
 * Keeps a tree of objects in which each object owns its children, scripts and parts and holds
 * plain pointers to its parent and engine. World position, scale and activity are worked out on
 * request by walking the parent links, so nothing is cached that a move could leave stale. Parts
 * fill three inline slots first and then a vector, and lookups depend on that order having no
 * gaps. Changes to children or parts are reported to the engine, when there is one, through
 * treeChanged.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Script.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    ++live_;
}

SceneObject::~SceneObject() {
    // Scripts go before the parts they may point at, then the children, then the parts.
    scripts_.clear();
    children_.clear();
    for (std::size_t i = 0; i < partCount_; ++i) {
        partEntry(i).type->destroy(partEntry(i).part);
    }
    --live_;
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    // Under an inactive parent only the flag changes and nothing wakes yet. Switching an object
    // off makes no engine call.
    if (active && engine_ && activeInHierarchy()) {
        engine_->wakeSubtree(*this);
    }
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->active_) {
            return false;
        }
    }
    return true;
}

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

SceneObject* SceneObject::findChild(const std::string& name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
    }
    return nullptr;
}

SceneObject* SceneObject::findPath(const std::string& relativePath) {
    SceneObject* at = this;
    std::size_t start = 0;
    // For "Body/Dress3" the first step is "Body", start becomes 5 and the next step is "Dress3".
    // An empty path looks for a child with an empty name, not for this object.
    while (at && start <= relativePath.size()) {
        std::size_t slash = relativePath.find('/', start);
        std::string step = relativePath.substr(start, slash == std::string::npos ? std::string::npos
                                                                                 : slash - start);
        at = at->findChild(step);
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return at;
}

SceneObject& SceneObject::addChild(std::string name) {
    return adoptChild(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& SceneObject::adoptChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    // The whole subtree takes this object's engine, which may be null, before treeChanged runs.
    child->attachTo(engine_);
    children_.push_back(std::move(child));
    if (engine_) {
        engine_->treeChanged();
    }
    return *children_.back();
}

std::unique_ptr<SceneObject> SceneObject::releaseChild(SceneObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) {
        return nullptr;
    }
    // Moving the pointer out first means that erase drops an empty slot and not the object.
    auto released = std::move(*it);
    children_.erase(it);
    released->parent_ = nullptr;
    if (engine_) {
        engine_->treeChanged();
    }
    return released;
}

Vec2 SceneObject::worldPosition() const {
    if (!parent_) {
        return transform.position;
    }
    // The offset is scaled by the parents but not by the object's own scale, and rotation plays no
    // part. A child at (10, 5) under a root at (100, 50) with scale 2 lands at (120, 60).
    return parent_->worldPosition() + transform.position * parent_->worldScale();
}

float SceneObject::worldScale() const {
    return parent_ ? parent_->worldScale() * transform.scale : transform.scale;
}

void SceneObject::adopt(const PartType& type, Part* part) {
    part->owner = this;
    if (!type.traits.several) {
        for (std::size_t i = 0; i < partCount_; ++i) {
            // A reference to the slot itself, since partEntry returns a copy. The new part takes
            // over the old one's position, so order and count stay the same.
            Part*& held = i < kPartsInline ? inlineParts_[i] : partsBeyond_[i - kPartsInline].part;
            if (partEntry(i).type == &type) {
                type.destroy(held);
                held = part;
                return;
            }
        }
    }
    appendPart({&type, part});
    if (engine_) {
        engine_->treeChanged();
    }
}

// Searches the vector only; partOf has already compared the inline slots.
Part* SceneObject::partBeyond(const PartType& type) const {
    for (const PartEntry& e : partsBeyond_) {
        if (e.type == &type) {
            return e.part;
        }
    }
    return nullptr;
}

void SceneObject::appendPart(PartEntry entry) {
    if (partCount_ < kPartsInline) {
        inlineTypes_[partCount_] = entry.type;
        inlineParts_[partCount_] = entry.part;
    } else {
        partsBeyond_.push_back(entry);
    }
    ++partCount_;
}

void SceneObject::removePart(const Part& part) {
    std::vector<PartEntry> kept;
    PartEntry gone;
    // Rebuilding the store closes the gap: with four parts, removing the second moves the fourth
    // from the vector into the last inline slot.
    for (std::size_t i = 0; i < partCount_; ++i) {
        if (partEntry(i).part == &part) {
            gone = partEntry(i);
        } else {
            kept.push_back(partEntry(i));
        }
    }
    if (!gone.part) {
        return;
    }
    inlineTypes_ = {};
    inlineParts_ = {};
    partsBeyond_.clear();
    partCount_ = 0;
    for (const PartEntry& e : kept) {
        appendPart(e);
    }
    if (engine_) {
        engine_->treeChanged();
    }
    // Destroyed last, when no slot points at it any more; the parameter refers to this same part.
    gone.type->destroy(gone.part);
}

Script& SceneObject::addScript(std::unique_ptr<Script> script) {
    script->object_ = this;
    scripts_.push_back(std::move(script));
    return *scripts_.back();
}

void SceneObject::attachTo(Engine* engine) {
    visit([engine](SceneObject& o) { o.engine_ = engine; });
}

} // namespace engine
