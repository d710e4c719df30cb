// Drawing ahead: the sprites of the scenes the shown one can lead to are drawn before they are
// asked for, so that the next scene's first frame finds them ready. How, and on which threads,
// is the platform's (RasterPolicy.h): on idle workers on the desktop (SpritePrefetch.h), a slice of
// each frame on the main thread in the browser (SlicedPrefetch.h).
#pragma once

#include "platform/raster/SpriteDrawing.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

class DrawingAhead {
  public:
    // What a scene's sprites are, as the scene renderer tells (the sizes it draws them at).
    struct SpritesOf {
        // What the first frame of a scene (by name) of this engine draws that the cache lacks.
        std::function<std::vector<SpriteRequest>(const Engine& engine, const std::string& scene)>
            firstFrame;
        // What the shown scene holds in reserve that the cache lacks: the sprites of its hidden
        // objects (a tap shows them) and of its particles; none when not told.
        std::function<std::vector<SpriteRequest>(const Engine& engine)> inReserve;
    };

    virtual ~DrawingAhead() = default;

    // Once a frame, after it is drawn: goes on drawing ahead.
    virtual void step(const Engine& engine) = 0;

    // A new scene starts: no more is drawn ahead for the old one, and what is drawn is kept.
    virtual void finishNow() = 0;

    // Whether a load of the scene may go now (Engine::stageLoadsWith): at once, or once its
    // sprites are drawn, where a load waits for them while the old scene runs on.
    virtual bool staged(const Engine& engine, const std::string& scene) = 0;
};

// The scenes the script classes on the scene's objects load, each once, in scene order,
// without the scene itself.
std::vector<std::string> scenesLedTo(const Engine& engine);

} // namespace engine
