// What becomes of a photo once it is drawn: encoded as PNG and kept in an album, after which
// the card answers the press (PhotoCard.h). Encoding a photo at a phone's pixels and writing it
// to disk (flushed) take longer than a frame, so on the desktop a worker thread does both while
// the game goes on, and the card shows once the file is written; in a browser, which has no
// threads, both are done at once on the one thread.
#pragma once

#include "platform/sdl/PhotoDesk.h"
#include "platform/sdl/StagePhoto.h"

#include <condition_variable>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

class FolderAlbum;
class PhotoAlbum;

class PhotoDeveloper {
  public:
    virtual ~PhotoDeveloper() = default;

    // Encodes a photo taken at `when` and keeps it.
    virtual void develop(SurfacePtr photo, std::time_t when) = 0;

    // The oldest photo developed since and not taken yet, with whether it was kept (its log
    // line written by now); none while none is done.
    virtual std::optional<TakenPhoto> takeDeveloped() = 0;
};

// Develops each photo at once, on the calling thread, into any album.
class DevelopingNow : public PhotoDeveloper {
  public:
    explicit DevelopingNow(std::unique_ptr<PhotoAlbum> album);
    ~DevelopingNow() override;

    void develop(SurfacePtr photo, std::time_t when) override;
    std::optional<TakenPhoto> takeDeveloped() override;

  private:
    std::unique_ptr<PhotoAlbum> album_;
    std::deque<TakenPhoto> developed_;
};

// Develops photos one after another on a worker thread into a folder album; the log lines are
// written on the thread that takes them (the log is the main thread's). Ending waits for the
// photos still being developed, so that a press just before quitting is saved.
class DevelopingBehind : public PhotoDeveloper {
  public:
    explicit DevelopingBehind(std::unique_ptr<FolderAlbum> album);
    ~DevelopingBehind() override;
    DevelopingBehind(const DevelopingBehind&) = delete;
    DevelopingBehind& operator=(const DevelopingBehind&) = delete;

    void develop(SurfacePtr photo, std::time_t when) override;
    std::optional<TakenPhoto> takeDeveloped() override;

    // Waits until every photo handed over is developed (tests, the end of a run).
    void finish();

  private:
    struct Job;
    struct Done;
    void work();

    std::unique_ptr<FolderAlbum> album_;
    // The photos waiting and done, guarded by mutex_; the worker waits on wake_, finish() on
    // idle_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> waiting_;
    std::deque<Done> done_;
    bool busy_ = false;
    bool ending_ = false;
    std::thread worker_;
};

// The developer of this build: behind the game into the pictures folder on a desktop, at once
// into the browser's album in a browser.
std::unique_ptr<PhotoDeveloper> systemPhotoDeveloper();

} // namespace engine
