// A make-up tap panel: a script on an object with a 2D collider that tests every frame whether
// the pointer went down inside it, without going through a button. A hit shows this panel's
// button and light, hides the other four of each, plays "click" and counts one towards the
// make-up done button (OperationLevel1's counter).
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class SceneObject;
struct Camera;
struct Collider2D;
} // namespace engine

namespace game {

class Buttonpanel : public engine::Script {
  public:
    engine::Collider2D* gamecollider = nullptr;
    engine::Camera* cam = nullptr; // replaced by the scene's main camera at scene start
    engine::SceneObject* buttoncuarrant = nullptr;
    engine::SceneObject* buttonl = nullptr; // a lower-case l, as authored
    engine::SceneObject* button2 = nullptr;
    engine::SceneObject* button3 = nullptr;
    engine::SceneObject* button4 = nullptr;
    engine::SceneObject* lightcuarrant = nullptr;
    engine::SceneObject* light1 = nullptr;
    engine::SceneObject* light2 = nullptr;
    engine::SceneObject* light3 = nullptr;
    engine::SceneObject* light4 = nullptr;

    // cam := the scene's main camera.
    void start() override;

    // The tap test.
    void update() override;

    static constexpr const char* kClassName = "Buttonpanel";
    static void describe(engine::ClassBuilder<Buttonpanel>& c);

  private:
    // Whether the pointer went down inside gamecollider in this frame.
    bool tappedThisFrame() const;
};

} // namespace game
