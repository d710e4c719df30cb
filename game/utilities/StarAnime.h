// A second star-animation trigger, with its own operation name for scene data.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class Animator;
}

namespace game {

class StarAnime : public engine::Script {
  public:
    engine::Animator* goanime = nullptr;

    // Sets "istrue" of goanime to true; nothing sets it back.
    void StartAnime1();

    static constexpr const char* kClassName = "StarAnime";
    static void describe(engine::ClassBuilder<StarAnime>& c);
};

} // namespace game
