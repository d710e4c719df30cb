/*
 * Compares what the engine holds after a scene load with what it ought to hold. sceneUnloading
 * notes the name of the scene being left and the objects due to survive, with their sizes;
 * sceneLoaded then looks for these among the new roots and counts the rest against a separate
 * build of the scene file. It relies on sceneUnloading having run before the same load, since
 * survivors_ and leaving_ are replaced only there.
 */
#include "app/soak/LoadCheck.h"

#include "app/soak/SoakReport.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/systems/StandardSystems.h"

#include <algorithm>

namespace app {

namespace {

std::size_t subtreeSize(engine::SceneObject& root) {
    std::size_t n = 0;
    root.visit([&](engine::SceneObject&) { ++n; });
    return n;
}

bool insideMarked(const engine::SceneObject& o) {
    // Starts at the parent, so the object's own mark does not count. If A is marked and B inside
    // it as well, only A is noted: B travels within A and is not a root afterwards.
    for (const engine::SceneObject* p = o.parent(); p; p = p->parent()) {
        if (p->survivesLoads) {
            return true;
        }
    }
    return false;
}

} // namespace

LoadCheck::LoadCheck(const engine::ScriptRegistry& registry, engine::AssetPaths assets)
    : registry_(registry), assets_(std::move(assets)) {}

std::optional<std::size_t> LoadCheck::objectsInFile(const std::string& scene) {
    auto it = fileObjects_.find(scene);
    // A stored none is also an answer: a scene that could not be built is not tried again.
    if (it != fileObjects_.end()) {
        return it->second;
    }
    std::vector<engine::LoadProblem> problems;
    auto roots = engine::SceneLoader(registry_, assets_, engine::standardPartReaders())
                     .loadScene(scene, problems);
    std::optional<std::size_t> count;
    // A build with problems may lack objects, so its count is not used.
    if (problems.empty()) {
        count = 0;
        for (auto& root : roots) {
            *count += subtreeSize(*root);
        }
    }
    return fileObjects_[scene] = count;
}

void LoadCheck::sceneUnloading(engine::Engine& engine, SoakReport&) {
    leaving_ = engine.sceneName();
    survivors_.clear();
    // What the engine keeps: every object marked to survive that is not inside another one.
    for (engine::SceneObject* root : engine.roots()) {
        root->visit([&](engine::SceneObject& o) {
            if (o.survivesLoads && !insideMarked(o)) {
                // The path is copied now because the object may be gone when it is needed for a
                // report.
                survivors_.push_back({&o, o.path(), subtreeSize(o)});
            }
        });
    }
}

void LoadCheck::sceneLoaded(engine::Engine& engine, SoakReport& report) {
    const std::vector<engine::SceneObject*> roots = engine.roots();
    for (const Survivor& s : survivors_) {
        // Compared by address alone; the noted pointer is never followed, as its object may have
        // been destroyed.
        auto it = std::find(roots.begin(), roots.end(), s.object);
        if (it == roots.end()) {
            report.fail("\"" + s.path + "\", marked to survive loads, is gone after loading \"" +
                        engine.sceneName() + "\"");
        } else if (subtreeSize(**it) != s.objects) {
            report.fail("\"" + s.path + "\" survived the load of \"" + engine.sceneName() +
                        "\" with " + std::to_string(subtreeSize(**it)) + " objects instead of " +
                        std::to_string(s.objects));
        }
    }
    std::size_t sceneObjects = 0;
    for (engine::SceneObject* root : roots) {
        const bool survivor = std::any_of(survivors_.begin(), survivors_.end(),
                                          [&](const Survivor& s) { return s.object == root; });
        // Objects of the new scene count as its own, also those its scripts marked to
        // survive while they woke (GAmanager does).
        if (!survivor) {
            sceneObjects += subtreeSize(*root);
        }
    }
    const std::optional<std::size_t> expected = objectsInFile(engine.sceneName());
    if (!expected) {
        return; // a scene made in code (tests), not from a file: nothing to count against
    }
    // If the file builds 40 objects and the roots other than survivors hold 43, 3 are reported as
    // left over.
    if (sceneObjects > *expected) {
        report.fail("after loading \"" + engine.sceneName() + "\" from \"" + leaving_ +
                    "\" the engine holds " + std::to_string(sceneObjects - *expected) +
                    " objects more than the scene file builds: objects of the left scene are "
                    "alive");
    } else if (sceneObjects < *expected) {
        report.fail("after loading \"" + engine.sceneName() + "\" the engine holds " +
                    std::to_string(*expected - sceneObjects) +
                    " objects fewer than the scene file builds");
    }
}

} // namespace app
