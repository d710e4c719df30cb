/*
 * Turns drawn photos into PNG bytes, hands them to an album and queues the results for
 * takeDeveloped(), oldest first. One variant does this inside develop(); the other passes jobs
 * through a locked queue to a worker, which encodes and saves without logging. The album's
 * report() then runs on whichever thread takes the result.
 */
#include "platform/sdl/PhotoDeveloper.h"

#include "platform/core/Log.h"
#include "platform/sdl/PhotoAlbum.h"
#include "platform/sdl/Screenshot.h"
#include "platform/services/PicturesFolder.h"

#include <SDL.h>
#include <string>
#include <utility>

namespace engine {

namespace {

constexpr const char* kCannotEncode = "cannot encode the photo of the stage: ";

} // namespace

// ---- at once ----------------------------------------------------------------------------------

DevelopingNow::DevelopingNow(std::unique_ptr<PhotoAlbum> album) : album_(std::move(album)) {}

// Defined here because destroying the unique_ptr needs the complete PhotoAlbum, which the header
// only declares.
DevelopingNow::~DevelopingNow() = default;

void DevelopingNow::develop(SurfacePtr photo, std::time_t when) {
    TakenPhoto taken;
    std::string png;
    std::string error;
    if (encodePng(photo.get(), png, error)) {
        taken.kept = album_->keep(png, when);
    } else {
        log::error(kCannotEncode + error);
    }
    taken.pixels = std::move(photo);
    developed_.push_back(std::move(taken));
}

std::optional<TakenPhoto> DevelopingNow::takeDeveloped() {
    if (developed_.empty()) {
        return std::nullopt;
    }
    TakenPhoto taken = std::move(developed_.front());
    developed_.pop_front();
    return taken;
}

// ---- behind the game --------------------------------------------------------------------------

struct DevelopingBehind::Job {
    SurfacePtr photo;
    std::time_t when = 0;
};

struct DevelopingBehind::Done {
    SurfacePtr photo;
    FolderAlbum::Saved saved;
};

// The worker starts at once and uses the mutex, conditions, queues and flags; worker_ is declared
// last in the class so that they are all built before it.
DevelopingBehind::DevelopingBehind(std::unique_ptr<FolderAlbum> album)
    : album_(std::move(album)), worker_([this] { work(); }) {}

DevelopingBehind::~DevelopingBehind() {
    {
        // Set under the lock, so the worker cannot miss the wake-up between testing its condition
        // and going to sleep.
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    worker_.join();
    // What was done but never taken still says how it went.
    while (takeDeveloped()) {
    }
}

void DevelopingBehind::develop(SurfacePtr photo, std::time_t when) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(Job{std::move(photo), when});
    }
    wake_.notify_all();
}

std::optional<TakenPhoto> DevelopingBehind::takeDeveloped() {
    Done done;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (done_.empty()) {
            return std::nullopt;
        }
        done = std::move(done_.front());
        done_.pop_front();
    }
    TakenPhoto taken;
    // Called without the lock, so logging does not hold up the worker. report() changes only the
    // last file, which save() on the worker never reads.
    taken.kept = album_->report(done.saved);
    taken.pixels = std::move(done.photo);
    return taken;
}

void DevelopingBehind::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough, since the job in hand has already left it. Results still have
    // to be fetched with takeDeveloped().
    idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void DevelopingBehind::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Photos handed over before the end are all developed.
        wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        // Reached with an empty queue only when ending; while jobs remain, the loop goes on even
        // after ending_ is set.
        if (waiting_.empty()) {
            break;
        }
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        // Set under the same lock as the pop, so finish() never sees an empty queue and an idle
        // worker while a job is in hand.
        busy_ = true;
        // Encoding and writing run unlocked, so develop() and takeDeveloped() need not wait for
        // them.
        lock.unlock();
        Done done;
        std::string png;
        std::string error;
        if (encodePng(job.photo.get(), png, error)) {
            done.saved = album_->save(png, job.when);
        } else {
            done.saved.error = kCannotEncode + error;
        }
        done.photo = std::move(job.photo);
        lock.lock();
        done_.push_back(std::move(done));
        busy_ = false;
        idle_.notify_all();
    }
    lock.unlock();
    // This thread was not started by SDL, so it has to free SDL's per-thread data itself before it
    // ends.
    SDL_TLSCleanup();
}

std::unique_ptr<PhotoDeveloper> systemPhotoDeveloper() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<DevelopingNow>(systemPhotoAlbum());
#else
    return std::make_unique<DevelopingBehind>(std::make_unique<FolderAlbum>(picturesFolder()));
#endif
}

} // namespace engine
