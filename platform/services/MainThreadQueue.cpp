#include "platform/services/MainThreadQueue.h"

#include <algorithm>

namespace engine::services {

void MainThreadQueue::post(int frames, std::function<void()> task) {
    tasks_.push_back({steps_ + static_cast<std::uint64_t>(std::max(frames, 0)), std::move(task)});
}

void MainThreadQueue::advance(Engine& engine, float) {
    if (&engine != engine_) {
        return;
    }
    // Take the due tasks out first: a task may post more, or clear the queue.
    std::vector<Task> due;
    std::vector<Task> later;
    for (Task& t : tasks_) {
        (t.due <= steps_ ? due : later).push_back(std::move(t));
    }
    tasks_ = std::move(later);
    ++steps_;
    const std::uint64_t generation = generation_;
    for (Task& t : due) {
        if (generation != generation_) {
            return; // cleared by a task: the rest belonged to the old process
        }
        t.run();
    }
}

void MainThreadQueue::clear() {
    tasks_.clear();
    steps_ = 0;
    ++generation_;
}

} // namespace engine::services
