// Index:
//   construction and systems
//   scene loads (now, deferred, replacing the scene)
//   the frame loop
//   finding objects and live instances
//   templates (copying an object tree)
#include "platform/core/Engine.h"

#include "platform/core/CallCheck.h"
#include "platform/core/EventJournal.h"
#include "platform/core/Log.h"
#include "platform/core/ShownWhile.h"

#include <algorithm>
#include <map>

namespace engine {

// ---- construction and systems ---------------------------------------------------------------

Engine::Engine(const ScriptRegistry& registry, AssetPaths assets,
               std::vector<std::unique_ptr<FrameSystem>> systems)
    : registry_(registry), assets_(std::move(assets)), ownedSystems_(std::move(systems)) {
    // Core's own follower system comes last of the given ones, so that marks show what this
    // frame's clicks, scripts, animations and particles left.
    ownedSystems_.push_back(std::make_unique<ShownWhile>());
    // systems_ holds bare pointers and sets the calling order. The owned systems come first, so
    // one added later through addSystem runs after ShownWhile.
    for (const auto& system : ownedSystems_) {
        systems_.push_back(system.get());
    }
}

Engine::~Engine() {
    // Scripts may look at the engine while they go, so the objects go first.
    treeChanged();
    sceneRoots_.clear();
    survivingRoots_.clear();
    // Scripts that looked at the engine while being destroyed may have rebuilt the kept walk,
    // which would then point at dead objects, so it is marked stale once more.
    treeChanged();
}

void Engine::addSystem(FrameSystem& system) {
    // The engine does not own this system, so it must be removed before it dies. Don't add or
    // remove one from inside a system's hook: the loops there are walking this vector.
    systems_.push_back(&system);
}

void Engine::removeSystem(FrameSystem& system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

void Engine::addLayer(SceneLayer& layer) {
    // The last layer added is the topmost, because giveInputToLayers walks the list from the back.
    layers_.push_back(&layer);
}

void Engine::removeLayer(SceneLayer& layer) {
    layers_.erase(std::remove(layers_.begin(), layers_.end(), &layer), layers_.end());
}

bool Engine::layerHoldsInput() const {
    return std::any_of(layers_.begin(), layers_.end(),
                       [this](const SceneLayer* l) { return l->holdsInput(*this); });
}

// The topmost layer that holds the input takes it.
bool Engine::giveInputToLayers() {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        if ((*it)->holdsInput(*this)) {
            (*it)->takeInput(*this);
            return true;
        }
    }
    return false;
}

// ---- scene loads ----------------------------------------------------------------------------

std::vector<LoadProblem> Engine::loadSceneNow(const std::string& name) {
    std::vector<LoadProblem> problems;
    auto roots = sceneLoader().loadScene(name, problems);
    // A single problem refuses the whole load before the present scene is touched; the roots read
    // so far are dropped on return. An empty list is therefore the caller's sign of success.
    if (!problems.empty()) {
        log::error("cannot load scene \"" + name + "\"; staying in \"" + sceneName_ + "\"");
        for (const auto& p : problems) {
            log::error(p.text());
        }
        return problems;
    }
    replaceScene(name, std::move(roots));
    journal::note("load:" + name);
    return problems;
}

SceneLoader Engine::sceneLoader() const {
    std::vector<PartReader> parts;
    for (const FrameSystem* s : systems_) {
        // Readers are gathered afresh on each call, so the systems present at that moment decide
        // which parts a scene can hold.
        s->addPartReaders(parts);
    }
    return SceneLoader(registry_, assets_, std::move(parts));
}

void Engine::setScene(std::string name, std::vector<std::unique_ptr<SceneObject>> roots) {
    replaceScene(std::move(name), std::move(roots));
}

void Engine::requestLoad(const std::string& name) {
    // Only the name is kept, and a second request before step 6 of the frame replaces the first.
    // This lets a script ask for a load without its own object being destroyed under it.
    pendingLoad_ = name;
}

void Engine::holdLoadsUntil(std::function<bool()> ready) {
    loadsReady_ = std::move(ready);
}

void Engine::stageLoadsWith(std::function<bool(const std::string& scene)> staged) {
    loadsStaged_ = std::move(staged);
}

void Engine::applyPendingLoad() {
    // A load that is not ready stays pending and is asked about again next frame. An empty
    // function means no hold.
    if (!pendingLoad_ || (loadsReady_ && !loadsReady_())) {
        return;
    }
    // Asked only once loadsReady_ has agreed, and again each frame until it returns true, so it
    // must bear repeated calls with the same name.
    if (loadsStaged_ && !loadsStaged_(*pendingLoad_)) {
        return;
    }
    const std::string name = std::move(*pendingLoad_);
    // The request is cleared before loading, so a script that calls requestLoad while it wakes has
    // its request kept for the next frame. A load that fails is not retried either.
    pendingLoad_.reset();
    loadSceneNow(name);
}

void Engine::replaceScene(std::string name, std::vector<std::unique_ptr<SceneObject>> roots) {
    // Systems hear of the unloading while the old tree is still whole, so they can still look at
    // its objects.
    for (FrameSystem* s : systems_) {
        s->sceneUnloading(*this);
    }
    treeChanged();
    // Objects marked to survive leave the old scene first, as roots of their own.
    std::vector<SceneObject*> marked;
    // Marked objects are collected first and moved afterwards, because releasing a child during
    // the visit would change the tree being walked. Earlier survivors sit in survivingRoots_ and
    // are not searched, so they stay where they are.
    for (const auto& root : sceneRoots_) {
        root->visit([&](SceneObject& o) {
            if (o.survivesLoads) {
                marked.push_back(&o);
            }
        });
    }
    for (SceneObject* o : marked) {
        std::unique_ptr<SceneObject> moved;
        if (SceneObject* parent = o->parent()) {
            // A marked object inside another marked one travels with it.
            bool insideMarked = false;
            // The search goes through all the ancestors, not just the parent: with A marked, B
            // unmarked and C marked in A/B/C, C stays inside A and only A is moved.
            for (SceneObject* p = parent; p; p = p->parent()) {
                insideMarked = insideMarked || p->survivesLoads;
            }
            if (insideMarked) {
                continue;
            }
            moved = parent->releaseChild(o);
        } else {
            auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(),
                                   [&](const auto& r) { return r.get() == o; });
            moved = std::move(*it);
            sceneRoots_.erase(it);
        }
        survivingRoots_.push_back(std::move(moved));
    }
    // Destroys what is left of the old scene; this must follow the moves above, or the survivors
    // would go with it.
    sceneRoots_.clear();
    treeChanged(); // scripts of the old scene may have looked while they went

    sceneName_ = std::move(name);
    sceneRoots_ = std::move(roots);
    treeChanged();
    // A separate list of pointers, because a script that wakes may call instantiate, which appends
    // to sceneRoots_ and would upset a loop over it. Only these new roots are woken; survivors are
    // not woken again.
    std::vector<SceneObject*> newRoots;
    for (auto& root : sceneRoots_) {
        root->attachTo(this);
        newRoots.push_back(root.get());
    }
    // Every reference is resolved by now, so the scripts may wake.
    for (SceneObject* root : newRoots) {
        if (root->activeInHierarchy()) {
            wakeSubtree(*root);
        }
    }
    // Comes after the waking, so systems see the scene as the awake calls left it.
    for (FrameSystem* s : systems_) {
        s->sceneLoaded(*this);
    }
}

void Engine::wakeSubtree(SceneObject& object) {
    // The subtree is listed before anything wakes, since an awake may add children. Objects added
    // that way are not in this list; instantiate wakes its own copies.
    std::vector<SceneObject*> subtree;
    object.visit([&](SceneObject& o) { subtree.push_back(&o); });
    for (SceneObject* o : subtree) {
        // Checked just before each object's turn, so one that an earlier awake switched off is
        // passed over.
        if (!o->activeInHierarchy()) {
            continue;
        }
        for (FrameSystem* system : systems_) {
            // Unlike awake, this has no once-only flag: a system is told again each time the
            // object goes through wakeSubtree.
            system->objectAwoke(*this, *o);
        }
        // An index and a fresh size on each turn, because an awake may add scripts to this object;
        // those are then reached by the same loop.
        for (std::size_t i = 0; i < o->scripts().size(); ++i) {
            Script& s = *o->scripts()[i];
            if (!s.awoken_) {
                // Set before the call, so that a nested wakeSubtree from inside awake does not
                // wake the script twice.
                s.awoken_ = true;
                s.awake();
            }
        }
    }
}

// ---- the frame loop -------------------------------------------------------------------------

void Engine::runFrame(float dt) {
    ++frames_;
    time_ += dt;
    // 1. read input
    pointer_.beginFrame();
    // 2. deliver input: layers above the scene first
    inputTakenByLayer_ = giveInputToLayers();
    // Systems are called even when a layer has taken the input; only the second offer to the
    // layers below depends on the flag.
    for (FrameSystem* s : systems_) {
        s->deliverInput(*this);
    }
    if (!inputTakenByLayer_) {
        // A layer that a click brought up takes the rest of the frame's input (tap panels).
        giveInputToLayers();
    }
    // 3. start pending scripts
    for (Script* s : scriptsInOrder()) {
        // The walk uses a list made before the first start, so scripts added by a start are not
        // reached here. Flags are checked at each script's turn, so one switched off meanwhile is
        // left pending.
        if (s->awoken_ && !s->started_ && s->object().activeInHierarchy()) {
            s->started_ = true;
            s->start();
        }
    }
    // 4. update scripts in scene order (scripts that have not started wait for the next frame)
    for (Script* s : scriptsInOrder()) {
        // The list is taken again to include what the starts changed. A script started in step 3
        // gets its first update in this same frame, while one that awoke during frame 5's updates
        // starts and updates in frame 6.
        if (s->started_ && s->object().activeInHierarchy()) {
            s->update();
        }
    }
    // 5. advance animations, particles, audio; followers (ShownWhile) take their objects' state
    for (FrameSystem* s : systems_) {
        s->advance(*this, dt);
    }
    // 6. apply the requested scene load
    applyPendingLoad();
    // 7. render
    for (FrameSystem* s : systems_) {
        // Rendering follows the load, so a new scene is drawn in the frame that loaded it, when
        // its active scripts have awoken but not yet started or updated.
        s->render(*this);
    }
}

std::vector<Script*> Engine::scriptsInOrder() const {
    std::vector<Script*> out;
    for (SceneObject* o : order()) { // collecting runs no script: the kept walk will do
        for (const auto& s : o->scripts()) {
            out.push_back(s.get());
        }
    }
    return out;
}

bool Engine::callOperation(SceneObject& target, const std::string& className,
                           const std::string& operation, std::optional<int> argument) {
    const CallCheck checked = checkCall(registry_, {className, operation, argument}, &target);
    if (!checked.valid()) {
        log::error("cannot call " + className + "." + operation + " on \"" + target.path() +
                   "\": " + checked.message);
        return false;
    }
    for (const auto& s : target.scripts()) {
        if (s->scriptClass().name == className) {
            // A missing argument reaches the operation as 0. Only the first script of the class on
            // the object is called.
            checked.op->call(*s, argument.value_or(0));
            break;
        }
    }
    return true;
}

bool Engine::callLiveOperation(const std::string& className, const std::string& operation,
                               std::optional<int> argument) {
    const CallCheck checked = checkCall(registry_, {className, operation, argument}, nullptr);
    if (!checked.valid()) {
        log::error("cannot call the live " + className + "." + operation + ": " + checked.message);
        return false;
    }
    // The live instance is the script of that class the check would find on its object.
    if (Script* live = findLive(className)) {
        checked.op->call(*live, argument.value_or(0));
        return true;
    }
    log::error("no live " + className + " for " + className + "." + operation);
    return false;
}

// ---- finding objects and live instances -----------------------------------------------------

std::vector<SceneObject*> Engine::roots() const {
    // Scene roots come before survivors, and this order carries through to updates, find and
    // findLive: of two roots with the same name, the scene's is met first.
    std::vector<SceneObject*> out;
    for (const auto& r : sceneRoots_) {
        out.push_back(r.get());
    }
    for (const auto& r : survivingRoots_) {
        out.push_back(r.get());
    }
    return out;
}

const std::vector<SceneObject*>& Engine::order() const {
    // The walk is rebuilt only when the tree's version has moved. The returned reference is
    // refilled in place, so use it directly only where no script can run, and take
    // objectsInOrder's copy elsewhere.
    if (orderVersion_ != treeVersion_) {
        order_.clear();
        for (SceneObject* root : roots()) {
            root->visit([this](SceneObject& o) { order_.push_back(&o); });
        }
        orderVersion_ = treeVersion_;
    }
    return order_;
}

std::vector<SceneObject*> Engine::objectsInOrder() const {
    // A copy: callers walk it while scripts may change the tree.
    return order();
}

std::vector<SceneObject*> Engine::objectsWith(const PartType& type) const {
    // One kept list per part type, matched by the type's address. It is rebuilt only when
    // treeVersion_ moves, so adding or removing a part must move it as well.
    auto it = std::find_if(withPart_.begin(), withPart_.end(),
                           [&](const ObjectsWithPart& w) { return w.type == &type; });
    if (it == withPart_.end()) {
        it = withPart_.insert(withPart_.end(), {&type, 0, {}});
    }
    if (it->version != treeVersion_) {
        it->objects.clear();
        for (SceneObject* o : order()) {
            if (o->partOf(type)) {
                it->objects.push_back(o);
            }
        }
        it->version = treeVersion_;
    }
    // A copy, as objectsInOrder's.
    return it->objects;
}

SceneObject* Engine::find(const std::string& path) const {
    // "Girl/Dress3" splits into the root "Girl" and the path "Dress3" below it. Without a slash
    // the whole string is the root's name. If several roots share that name, each is tried until
    // one holds the rest of the path. Inactive objects are found too.
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (SceneObject* root : roots()) {
        if (root->name() == first) {
            if (slash == std::string::npos) {
                return root;
            }
            if (SceneObject* found = root->findPath(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

Script* Engine::findLive(const std::string& className, int nth) const {
    int seen = 0;
    for (SceneObject* o : order()) { // reading runs no script
        if (!o->activeInHierarchy()) {
            continue;
        }
        for (const auto& s : o->scripts()) {
            // nth counts from 1, since seen is raised before it is compared, and only for scripts
            // of this class. A value of 0 or less finds nothing.
            if (s->scriptClass().name == className && ++seen == nth) {
                return s.get();
            }
        }
    }
    return nullptr;
}

Camera* Engine::mainCamera() const {
    // The first active camera in scene order, used when no active one is marked main. With no
    // active camera the result is null, which the conversions in Camera.h accept.
    Camera* fallback = nullptr;
    for (SceneObject* o : objectsWith<Camera>()) {
        Camera* camera = o->part<Camera>();
        if (camera && o->activeInHierarchy()) {
            if (camera->main) {
                return camera;
            }
            fallback = fallback ? fallback : camera;
        }
    }
    return fallback;
}

void Engine::keepAlive(SceneObject& object) {
    // Only a mark: the object moves to survivingRoots_ at the next replaceScene, taking its
    // children along.
    object.survivesLoads = true;
}

// ---- templates ------------------------------------------------------------------------------

namespace {

using ObjectMap = std::map<const SceneObject*, SceneObject*>;

std::unique_ptr<SceneObject> copyTree(const SceneObject& from, const ScriptRegistry& registry,
                                      ObjectMap& copies) {
    auto to = std::make_unique<SceneObject>(from.name());
    // Each original is recorded with its copy, so that instantiate can redirect references once
    // the whole tree exists. Script fields are not filled here, because one may point to an object
    // not copied yet.
    copies[&from] = to.get();
    to->setActive(from.activeSelf());
    to->transform = from.transform;
    to->sprite = from.sprite;
    to->tags = from.tags;
    for (std::size_t i = 0; i < from.partCount(); ++i) {
        // Part types whose traits say they are not copied are left off the new object.
        if (const SceneObject::PartEntry part = from.partEntry(i); part.type->traits.copied) {
            to->adopt(*part.type, part.type->copy(*part.part));
        }
    }
    for (const auto& script : from.scripts()) {
        // Scripts are created fresh and in the same order as the original's; instantiate relies on
        // that order to pair them by index.
        to->addScript(registry.create(script->scriptClass()));
    }
    for (int i = 0; i < from.childCount(); ++i) {
        to->adoptChild(copyTree(*from.child(i), registry, copies));
    }
    return to;
}

// Copies one slot's value; pointers into the copied tree are pointed at the copies.
void copySlot(const FieldSlot& from, const FieldSlot& to, const ObjectMap& copies) {
    // A reference to an object inside the copied tree becomes its copy, while one to an outside
    // object, or null, is kept as it is.
    auto mapped = [&](const SceneObject* o) -> SceneObject* {
        auto it = copies.find(o);
        return it == copies.end() ? const_cast<SceneObject*>(o) : it->second;
    };
    std::visit(
        [&](auto src) {
            using S = decltype(src);
            if constexpr (std::is_same_v<S, PartSlot>) {
                // A part inside the copied tree becomes the copy's part of the same type.
                Part* part = src.part();
                // Parts are not in the map themselves, so the lookup goes through the part's
                // owner. A null part takes the "not found" path and stays null.
                auto it = part ? copies.find(part->owner) : copies.end();
                std::get<PartSlot>(to).point(it == copies.end() ? part
                                                                : it->second->partOf(*src.type));
            } else if constexpr (!std::is_same_v<S, std::monostate>) {
                // Both slots must come from the same field description, because std::get throws
                // when the two hold different kinds.
                S dst = std::get<S>(to);
                if constexpr (std::is_same_v<S, SceneObject**>) {
                    *dst = mapped(*src);
                } else {
                    *dst = *src;
                }
            }
        },
        from);
}

void copyFields(const Script& from, Script& to, const ObjectMap& copies) {
    // The slot functions take a mutable script, hence the cast; the original is only read through
    // it.
    auto* src = const_cast<Script*>(&from);
    for (const FieldInfo& f : from.scriptClass().fields) {
        if (f.type == FieldType::Opaque) {
            // An opaque field has no slot to copy through, so the new script keeps the value it
            // was created with.
            continue;
        }
        if (f.type == FieldType::Records) {
            const std::size_t n = f.records->size(*src);
            // The copy's list gets its length first, so that each record's slots exist before they
            // are written: 3 records in the original mean 3 in the copy, then filled field by
            // field.
            f.records->resize(to, n);
            for (std::size_t i = 0; i < n; ++i) {
                for (const FieldInfo& e : f.records->elementFields) {
                    if (e.type != FieldType::Opaque) {
                        copySlot(e.slot(src, i), e.slot(&to, i), copies);
                    }
                }
            }
            continue;
        }
        copySlot(f.slot(src, 0), f.slot(&to, 0), copies);
    }
}

} // namespace

SceneObject& Engine::instantiate(const SceneObject& original, Vec2 worldPosition) {
    ObjectMap copies;
    auto copy = copyTree(original, registry_, copies);
    // The second pass, over finished pairs. The map is sorted by address, not by tree order, which
    // does no harm because each pair is filled independently of the others.
    for (const auto& [from, to] : copies) {
        for (std::size_t i = 0; i < from->scripts().size(); ++i) {
            copyFields(*from->scripts()[i], *to->scripts()[i], copies);
        }
        for (std::size_t i = 0; i < to->partCount(); ++i) {
            if (const SceneObject::PartEntry part = to->partEntry(i); part.type->remap) {
                // Parts that hold object references redirect them by the same rule as script
                // fields: inside the tree to the copy, outside left alone.
                part.type->remap(*part.part, [&](SceneObject* o) {
                    auto it = copies.find(o);
                    return it == copies.end() ? o : it->second;
                });
            }
        }
    }
    // The copy becomes a root, so its local position is its world position. Rotation is reset,
    // while the rest of the transform stays as copied.
    copy->transform.position = worldPosition;
    copy->transform.rotation = 0;
    SceneObject& added = *copy;
    added.attachTo(this);
    // The copy belongs to the current scene even when the original is a survivor, because copyTree
    // does not carry survivesLoads over.
    sceneRoots_.push_back(std::move(copy));
    treeChanged();
    // Waking comes last, so that an awake can already find the copy in the tree with its fields
    // filled. A copy of an inactive original stays asleep.
    if (added.activeInHierarchy()) {
        wakeSubtree(added);
    }
    return added;
}

} // namespace engine
