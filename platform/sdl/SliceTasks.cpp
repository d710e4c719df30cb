/*
 * Picks where slices run: in immediates of the page in a browser, inside post() elsewhere.
 */
#include "platform/sdl/SliceTasks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/eventloop.h>
#endif

#include <utility>

namespace engine {

#ifdef __EMSCRIPTEN__

PageSliceTasks::~PageSliceTasks() {
    if (waiting_ != 0) {
        // The waiting immediate holds a raw pointer to this object.
        emscripten_clear_immediate(waiting_);
    }
}

void PageSliceTasks::post(std::function<void()> task) {
    task_ = std::move(task);
    // An immediate already waiting will run the newer task.
    if (waiting_ == 0) {
        waiting_ = emscripten_set_immediate(&PageSliceTasks::run, this);
    }
}

void PageSliceTasks::run(void* tasks) {
    auto& self = *static_cast<PageSliceTasks*>(tasks);
    // Cleared before the task runs, so that a post from inside it sets a new immediate.
    self.waiting_ = 0;
    // Taken out first: the task may post the next one.
    const std::function<void()> task = std::move(self.task_);
    self.task_ = nullptr;
    if (task) {
        task();
    }
}

std::unique_ptr<SliceTasks> platformSliceTasks() {
    return std::make_unique<PageSliceTasks>();
}

#else

std::unique_ptr<SliceTasks> platformSliceTasks() {
    return std::make_unique<InlineSliceTasks>();
}

#endif

} // namespace engine
