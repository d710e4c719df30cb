// The sprites of the scenes the shown scene can lead to, drawn ahead on idle workers while it
// is shown, so that the first visit of the next scene finds them ready. The scenes are the
// ones the script classes of the shown scene load (their `loads({...})`), in that order; what a
// scene shows first is asked of the caller (the scene renderer loads the scene's file and
// notes the sprites its first frame would draw). Drawing ahead starts once the scene has been
// shown for a few frames, takes one scene at a time on a few workers, and only ever fills the
// room the texture budget leaves: it drops nothing, and what it made is the first to go when a
// scene needs room (SpriteCache::keepDrawnAhead). The desktop's raster policy draws ahead so
// (RasterPolicy.h); a load goes as soon as it is asked for.
#pragma once

#include "platform/sdl/DrawingAhead.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpriteScheduler;

class SpritePrefetch final : public DrawingAhead {
  public:
    // Frames a scene is shown before drawing ahead starts, so that its opening frames (the
    // curtains) have the cores and the main thread to themselves.
    static constexpr int kFramesBeforeStart = 15;
    // Workers that draw ahead: a few, so that the memory of the rasters in hand stays small.
    static constexpr std::size_t kWorkers = 2;
    // Milliseconds of a frame at most spent making textures of what was drawn ahead.
    static constexpr int kKeepMsPerFrame = 4;

    // Draws ahead into the scheduler's cache.
    SpritePrefetch(SpriteScheduler& scheduler, SpritesOf spritesOf);
    ~SpritePrefetch() override;
    SpritePrefetch(const SpritePrefetch&) = delete;
    SpritePrefetch& operator=(const SpritePrefetch&) = delete;

    // Once a frame, after it is drawn: keeps what the workers finished, and starts on the
    // next scene the shown one can lead to when the workers are free.
    void step(const Engine& engine) override;

    // A new scene starts: no more is drawn ahead, and the sprites being drawn now are waited
    // for and kept (the new scene may need them).
    void finishNow() override;

    // Always: the workers have drawn ahead what they could, and the first frame draws the rest
    // on all of them.
    bool staged(const Engine&, const std::string&) override { return true; }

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

} // namespace engine
