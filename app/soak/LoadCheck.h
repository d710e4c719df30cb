// Soak invariant: a scene load leaves nothing of the scene it left alive except the objects
// marked to survive loads. Before the load it notes the objects that will survive (roots
// already surviving, and objects of the scene marked by keepAlive) and how many objects they
// hold; after it, the engine must hold exactly those survivors, unchanged, plus as many
// objects as the new scene's file builds on its own (built once per scene name to count).
#pragma once

#include "app/soak/SoakCheck.h"
#include "platform/core/Assets.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ScriptRegistry;
class SceneObject;
} // namespace engine

namespace app {

class LoadCheck : public SoakCheck {
  public:
    LoadCheck(const engine::ScriptRegistry& registry, engine::AssetPaths assets);

    void sceneUnloading(engine::Engine& engine, SoakReport& report) override;
    void sceneLoaded(engine::Engine& engine, SoakReport& report) override;

  private:
    struct Survivor {
        const engine::SceneObject* object;
        std::string path;
        std::size_t objects; // the object and everything under it
    };

    // How many objects the scene's file builds, or none when it cannot be built.
    std::optional<std::size_t> objectsInFile(const std::string& scene);

    const engine::ScriptRegistry& registry_;
    engine::AssetPaths assets_;
    std::map<std::string, std::optional<std::size_t>> fileObjects_;
    std::string leaving_;
    std::vector<Survivor> survivors_;
};

} // namespace app
