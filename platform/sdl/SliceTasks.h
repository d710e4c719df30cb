// Where the browser's drawing ahead runs its slices. A page's main thread runs one task at a
// time, and a frame is a task too: a slice drawn inside it makes one long task of the frame,
// its compositing and the slice, and a tap that comes meanwhile waits for all of it. So the
// slice runs in tasks of its own after the frame, each a few milliseconds, with the browser
// free to take a tap or draw between them (PageSliceTasks). Outside a browser the task runs at
// once, inside the call that posts it (InlineSliceTasks).
#pragma once

#include <functional>
#include <memory>

namespace engine {

class SliceTasks {
  public:
    // Drops the task still waiting, if any: it never runs.
    virtual ~SliceTasks() = default;

    // Runs `task` once, later in a task of its own or now; a task may post the next one. At
    // most one waits at a time: posting while one waits replaces it.
    virtual void post(std::function<void()> task) = 0;

    // True while a posted task waits to run.
    virtual bool pending() const = 0;
};

// Runs each task at once, inside post().
class InlineSliceTasks final : public SliceTasks {
  public:
    void post(std::function<void()> task) override { task(); }
    bool pending() const override { return false; }
};

#ifdef __EMSCRIPTEN__
// Runs each task in a task of the page's own, after the one that posts it (a message the page
// posts to itself: a timeout of 0 would wait 4 ms once several are chained).
class PageSliceTasks final : public SliceTasks {
  public:
    PageSliceTasks() = default;
    ~PageSliceTasks() override;
    PageSliceTasks(const PageSliceTasks&) = delete;
    PageSliceTasks& operator=(const PageSliceTasks&) = delete;

    void post(std::function<void()> task) override;
    bool pending() const override { return waiting_ != 0; }

  private:
    static void run(void* tasks);

    std::function<void()> task_;
    long waiting_ = 0; // the page's id of the task that waits (0: none)
};
#endif

// The tasks of the platform this is built for.
std::unique_ptr<SliceTasks> platformSliceTasks();

} // namespace engine
