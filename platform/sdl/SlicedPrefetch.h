// The browser's drawing ahead. The browser build has no threads, and a scene whose sprites were
// all drawn in its first frame held the page for over half a second at a phone's pace
// (docs/performance.md, "In the browser"). Here, once a scene has been shown for a few frames,
// the sprites it holds in reserve (its hidden objects', which a tap shows, and its particles')
// and then those of the scenes it can lead to are drawn on the main thread in a slice of each
// frame, after it is drawn: a step at a time (a file read, a small sprite, a band of a large SVG;
// SpriteDrawing.h with kJoinedBands), each a few milliseconds, in tasks of the page's own of
// about kTaskMs each (SliceTasks.h), so that the frame's task stays short and a tap is taken
// between them. A load that is asked for waits (Engine::stageLoadsWith) while the old scene
// runs on and takes taps, and its scene's sprites are drawn first, in slices of kMostSliceMs;
// the load goes in the frame after the last of them, and the new scene's first frame finds
// them ready.
//
// Drawing ahead takes only time the frames leave: the scene's own pace is the time between its
// opening frames (before anything is drawn ahead), and the slice doubles each frame while the
// frames keep that pace, and halves as soon as they fall behind it.
#pragma once

#include "platform/sdl/DrawingAhead.h"
#include "platform/sdl/SliceTasks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpriteScheduler;

class SlicedPrefetch final : public DrawingAhead {
  public:
    static constexpr int kLeastSliceMs = 2;
    static constexpr int kMostSliceMs = 30;
    // A slice is drawn in tasks of about this many milliseconds each (the last step of each
    // may run past it).
    static constexpr int kTaskMs = 4;
    // Frames a scene is shown before drawing ahead starts, so that its opening frames (the
    // curtains) have the main thread to themselves.
    static constexpr int kFramesBeforeStart = 15;

    // Draws into the scheduler's cache in the tasks given; `leastMs` and `mostMs` bound the
    // slice (0 and 0: each frame takes one step).
    SlicedPrefetch(SpriteScheduler& scheduler, SpritesOf spritesOf,
                   std::unique_ptr<SliceTasks> tasks, int leastMs = kLeastSliceMs,
                   int mostMs = kMostSliceMs);
    ~SlicedPrefetch() override;
    SlicedPrefetch(const SlicedPrefetch&) = delete;
    SlicedPrefetch& operator=(const SlicedPrefetch&) = delete;

    // After a frame: a slice of what the shown scene holds in reserve, then of the scenes it
    // leads to (a load that waits takes its slices in staged() instead).
    void step(const Engine& engine) override;

    // Stops: what is drawn is kept, what is not is dropped (nothing is drawn now).
    void finishNow() override;

    // Draws a slice of the scene's sprites, which go first: true once they are all drawn (the
    // load may go), false while some are left.
    bool staged(const Engine& engine, const std::string& scene) override;

  private:
    void start(const Engine& engine, const std::string& scene, bool forLoad);
    void startDrawing(std::vector<SpriteRequest> sprites);
    void notePace(double frameMs);
    // Draws for a slice of `ms`, in tasks of kTaskMs, keeping what is done.
    void drawSlice(double ms);
    // One task of the slice; posts the next while the slice lasts.
    void drawTask();
    void keepDone();
    void stop();
    int sliceMs() const;

    SpriteScheduler& scheduler_;
    SpritesOf spritesOf_;
    std::unique_ptr<SliceTasks> tasks_;
    double sliceLeftMs_ = 0; // of the slice being drawn, not spent yet
    int leastMs_;
    int mostMs_;
    std::string scene_; // the shown scene
    int framesShown_ = 0;
    std::vector<std::string> scenesLeft_;
    std::string drawingScene_;
    bool forLoad_ = false;    // the scene being drawn is a load that waits
    bool wholeScene_ = false; // the drawing has every sprite the scene lacked (none left out
                              // for want of room)
    std::unique_ptr<SpriteDrawing> drawing_;
    bool reserveDrawn_ = false;   // the shown scene's reserve was drawn (or is being drawn)
    std::uint64_t lastStep_ = 0;  // SDL's performance counter at the last frame's step
    std::vector<double> opening_; // the times between the shown scene's opening frames
    double pace_ = 0;             // the shown scene's own time between frames (0: not known yet)
    std::vector<double> recent_;  // the times between the last few frames
    double sliceMs_ = 0;          // the slice while drawing ahead
    bool sliced_ = false;         // the last frame drew a slice
};

} // namespace engine
