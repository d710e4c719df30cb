/*
 * Spreads the items of one job over the pool's threads and the calling thread. run() publishes the
 * job under mutex_ and raises generation_; the workers wake on that change, and they and the
 * caller draw indices from next_ until it reaches count_. The caller then waits for busy_ to fall
 * to zero, because the job's function is held by pointer and must outlive its use.
 */
#include "platform/core/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(std::size_t workers, std::function<void()> atThreadExit)
    : atThreadExit_(std::move(atThreadExit)) {
    threads_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) {
        threads_.emplace_back([this] { workerLoop(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
        t.join();
    }
}

std::size_t WorkerPool::coresBesidesCaller() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)>& item) {
    if (count == 0) {
        return;
    }
    if (threads_.empty() || count == 1) {
        for (std::size_t i = 0; i < count; ++i) {
            item(i);
        }
        return;
    }
    {
        std::lock_guard lock(mutex_);
        item_ = &item;
        count_ = count;
        next_ = 0;
        ++generation_;
    }
    wake_.notify_all();
    takeItems();
    std::unique_lock lock(mutex_);
    // No items left to take does not mean done: the caller may find next_ at 3 of 3 while a worker
    // still runs item 2, with busy_ at 1.
    finished_.wait(lock, [this] { return next_ >= count_ && busy_ == 0; });
    item_ = nullptr;
}

// Takes the next item of the job in hand until none is left.
void WorkerPool::takeItems() {
    std::unique_lock lock(mutex_);
    while (item_ && next_ < count_) {
        const std::size_t i = next_++;
        const auto* item = item_;
        ++busy_;
        lock.unlock();
        (*item)(i);
        lock.lock();
        --busy_;
    }
    if (busy_ == 0) {
        finished_.notify_all();
    }
}

void WorkerPool::workerLoop() {
    std::size_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // A worker still finishing the last job misses notify_all; comparing generations lets
            // it see the new job anyway.
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) {
                break;
            }
            seen = generation_;
        }
        takeItems();
    }
    if (atThreadExit_) {
        atThreadExit_();
    }
}

} // namespace engine
