// Work handed back to the main thread a number of frames later: SDK results and events that a
// real SDK would post from its own threads. Tasks run in the frame loop's advance step, in the
// order they were posted, and only for the engine the queue runs in.
#pragma once

#include "platform/core/FrameSystem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine::services {

class MainThreadQueue : public FrameSystem {
  public:
    // Runs a task in the advance step `frames` frames from now: 0 means this frame's (or the
    // next frame's, when posted after this frame's advance step).
    void post(int frames, std::function<void()> task);

    // Runs the tasks that are due (tasks they post wait for a later frame).
    void advance(Engine& engine, float dt) override;

    // The engine whose frames run the tasks; other engines' frames are ignored.
    void runIn(Engine* engine) { engine_ = engine; }

    // Forgets every task (a new process).
    void clear();

    // Tasks still waiting.
    std::size_t pending() const { return tasks_.size(); }

  private:
    struct Task {
        std::uint64_t due; // the advance step that runs it
        std::function<void()> run;
    };
    std::vector<Task> tasks_;
    std::uint64_t steps_ = 0;      // advance steps run so far
    std::uint64_t generation_ = 0; // bumped by clear()
    Engine* engine_ = nullptr;
};

} // namespace engine::services
