// The sprites of the scenes the shown scene can lead to, drawn ahead on idle workers while it
// is shown, so that the first visit of the next scene finds them ready. The scenes are the
// ones the script classes of the shown scene load (their `loads({...})`), in that order; what a
// scene shows first is asked of the caller (the scene renderer loads the scene's file and
// notes the sprites its first frame would draw). Drawing ahead starts once the scene has been
// shown for a few frames, takes one scene at a time on a few workers, and only ever fills the
// room the texture budget leaves: it drops nothing, and what it made is the first to go when a
// scene needs room (SpriteCache::keepDrawnAhead). The desktop's raster policy draws ahead
// (RasterPolicy.h); the browser build, which has no threads, does not.
#pragma once

#include "platform/raster/SpriteDrawing.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SpriteScheduler;

class SpritePrefetch {
  public:
    // What the first frame of a scene (by name) of this engine draws that the cache lacks.
    using SpritesOf =
        std::function<std::vector<SpriteRequest>(const Engine& engine, const std::string& scene)>;

    // Frames a scene is shown before drawing ahead starts, so that its opening frames (the
    // curtains) have the cores and the main thread to themselves.
    static constexpr int kFramesBeforeStart = 15;
    // Workers that draw ahead: a few, so that the memory of the rasters in hand stays small.
    static constexpr std::size_t kWorkers = 2;
    // Milliseconds of a frame at most spent making textures of what was drawn ahead.
    static constexpr int kKeepMsPerFrame = 4;

    // Draws ahead into the scheduler's cache.
    SpritePrefetch(SpriteScheduler& scheduler, SpritesOf spritesOf);
    ~SpritePrefetch();
    SpritePrefetch(const SpritePrefetch&) = delete;
    SpritePrefetch& operator=(const SpritePrefetch&) = delete;

    // Once a frame, after it is drawn: keeps what the workers finished, and starts on the
    // next scene the shown one can lead to when the workers are free.
    void step(const Engine& engine);

    // A new scene starts: no more is drawn ahead, and the sprites being drawn now are waited
    // for and kept (the new scene may need them).
    void finishNow();

    // The scenes the shown scene can lead to that are not drawn ahead yet, in order.
    const std::vector<std::string>& scenesLeft() const { return scenesLeft_; }

    // True while the workers draw ahead.
    bool drawing() const { return drawing_ != nullptr; }

  private:
    void keepFinished(bool wait);

    SpriteScheduler& scheduler_;
    SpritesOf spritesOf_;
    std::string scene_; // the shown scene
    int framesShown_ = 0;
    std::vector<std::string> scenesLeft_;
    std::unique_ptr<SpriteDrawing> drawing_;
};

// The scenes the script classes on the scene's objects load, each once, in scene order,
// without the scene itself.
std::vector<std::string> scenesLedTo(const Engine& engine);

} // namespace engine
