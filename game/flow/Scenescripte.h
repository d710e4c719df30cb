// Navigation with a click: each operation requests its scene, writes its progress flags and
// then plays "click". The load happens at the end of the frame, so the flags are written and
// the click is played in the scene being left, before any script of the new scene starts.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <string>

namespace game {

class Scenescripte : public engine::Script {
  public:
    void ToMain2();
    void ToMenu();
    // ToMenuLevel1..ToMenuLevel6: back to the map, recording level n as finished.
    void ToMenuLevel(int n);
    void ToMenuLevel7();
    void ToLevel9();
    void ToMenuReplay();

    static constexpr const char* kClassName = "Scenescripte";
    static void describe(engine::ClassBuilder<Scenescripte>& c);

  private:
    void requestScene(const std::string& name);
    void click();
};

} // namespace game
