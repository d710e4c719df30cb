// Places one copy of a particle light template in the scene, by itself, in the script's first
// frame after scene start. The template is not changed; the copy goes with the scene.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class SceneObject;
}

namespace game {

class showparticle : public engine::Script {
  public:
    engine::SceneObject* particlelight = nullptr;   // the template, from scene data
    engine::SceneObject* currentparticle = nullptr; // the copy made from it
    bool canparticle1 = false;                      // a copy is still to be made

    // Scene start: a copy is to be made (whatever scene data gave canparticle1).
    void start() override;

    // Every frame: while a copy is to be made, copies the template to the world origin.
    void update() override;

    static constexpr const char* kClassName = "showparticle";
    static void describe(engine::ClassBuilder<showparticle>& c);
};

} // namespace game
