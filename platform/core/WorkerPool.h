// A fixed set of worker threads that run the items of one job side by side: the calling
// thread takes items too, and run() returns once every item is done. A pool of zero workers
// runs every item on the calling thread, in order (the path for a platform without threads).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
  public:
    // Starts `workers` threads; each calls atThreadExit (may be empty) before it ends.
    explicit WorkerPool(std::size_t workers, std::function<void()> atThreadExit = {});
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Calls item(i) once for every i in 0..count-1, spread over the workers and the calling
    // thread; returns when all have returned. Not reentrant: one job at a time.
    void run(std::size_t count, const std::function<void(std::size_t)>& item);

    // Worker threads besides the caller.
    std::size_t workers() const { return threads_.size(); }

    // One worker per core besides the calling thread (at least one).
    static std::size_t coresBesidesCaller();

  private:
    void workerLoop();
    void takeItems();

    // The job in hand, guarded by mutex_ (next_ is taken under it too: items are coarse).
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(std::size_t)>* item_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t busy_ = 0;
    std::size_t generation_ = 0;
    bool stopping_ = false;
    std::function<void()> atThreadExit_;
    std::vector<std::thread> threads_;
};

} // namespace engine
