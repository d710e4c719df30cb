#include "platform/sdl/SlicedPrefetch.h"

#include "platform/core/Engine.h"
#include "platform/sdl/FrameBudget.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/SpriteScheduler.h"

#include <SDL.h>
#include <algorithm>
#include <optional>

namespace engine {

SlicedPrefetch::SlicedPrefetch(SpriteScheduler& scheduler, SpritesOf spritesOf,
                               std::unique_ptr<SliceTasks> tasks, int leastMs, int mostMs)
    : scheduler_(scheduler), spritesOf_(std::move(spritesOf)), tasks_(std::move(tasks)),
      leastMs_(leastMs), mostMs_(std::max(leastMs, mostMs)), sliceMs_(leastMs) {}

SlicedPrefetch::~SlicedPrefetch() = default;

int SlicedPrefetch::sliceMs() const {
    return forLoad_ ? mostMs_ : static_cast<int>(sliceMs_);
}

void SlicedPrefetch::notePace(double frameMs) {
    if (pace_ == 0) {
        // The opening frames past the first few (a scene's first frame makes its textures).
        if (framesShown_ >= 5) {
            opening_.push_back(frameMs);
        }
        if (framesShown_ + 1 >= kFramesBeforeStart && !opening_.empty()) {
            // A quarter of the way up: the frames come in whole display refreshes, and the
            // scene's own pace is the quicker of the two it mostly takes.
            std::sort(opening_.begin(), opening_.end());
            pace_ = opening_[opening_.size() / 4];
        }
        return;
    }
    recent_.push_back(frameMs);
    if (recent_.size() > 4) {
        recent_.erase(recent_.begin());
    }
    if (!sliced_) {
        return;
    }
    double mean = 0;
    for (const double ms : recent_) {
        mean += ms / static_cast<double>(recent_.size());
    }
    sliceMs_ = mean > 1.1 * pace_ ? std::max<double>(leastMs_, sliceMs_ / 2)
                                  : std::min<double>(mostMs_, sliceMs_ * 2);
}

void SlicedPrefetch::step(const Engine& engine) {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (engine.sceneName() != scene_) {
        finishNow();
        scene_ = engine.sceneName();
        framesShown_ = 0;
        scenesLeft_ = scenesLedTo(engine);
        reserveDrawn_ = false;
        opening_.clear();
        recent_.clear();
        pace_ = 0;
        sliceMs_ = leastMs_;
    } else if (lastStep_ != 0) {
        notePace(static_cast<double>(now - lastStep_) * 1000.0 /
                 static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    lastStep_ = now;
    sliced_ = false;
    if (forLoad_ || ++framesShown_ < kFramesBeforeStart) {
        return; // a load that waits takes its slices in staged()
    }
    if (drawing_) {
        sliced_ = true;
        drawSlice(sliceMs());
        return;
    }
    // What a tap in this scene may show comes first; then the scenes it leads to, one a frame:
    // looking at one reads its file, some milliseconds for a level.
    if (!reserveDrawn_) {
        reserveDrawn_ = true;
        wholeScene_ = false;
        if (spritesOf_.inReserve) {
            startDrawing(spritesOf_.inReserve(engine));
        }
    } else if (!scenesLeft_.empty() && !engine.loadsHeld()) {
        // (While loads are held the scenes' files may not be there yet: looked at then, a
        // scene would count as drawn with nothing drawn.)
        const std::string next = scenesLeft_.front();
        scenesLeft_.erase(scenesLeft_.begin());
        start(engine, next, false);
    }
}

bool SlicedPrefetch::staged(const Engine& engine, const std::string& scene) {
    if (!forLoad_ || drawingScene_ != scene) {
        if (drawing_ && drawingScene_ == scene && wholeScene_) {
            forLoad_ = true; // drawn ahead already: it goes on, first
        } else {
            // Reading the scene's file is this frame's slice.
            keepDone();
            start(engine, scene, true);
            if (!drawing_) {
                stop();
                return true;
            }
            return false;
        }
    }
    if (!drawing_->finished()) {
        drawSlice(mostMs_);
    }
    if (drawing_->finished()) {
        // The next request, even of the same scene, is staged afresh: the cache may have
        // dropped some of these by then.
        stop();
        return true;
    }
    return false;
}

void SlicedPrefetch::finishNow() {
    keepDone();
    stop();
    scenesLeft_.clear();
}

void SlicedPrefetch::start(const Engine& engine, const std::string& scene, bool forLoad) {
    stop();
    drawingScene_ = scene;
    forLoad_ = forLoad;
    wholeScene_ = true;
    // Ahead of a load, as many of its sprites as the budget has room for, in the order the
    // scene draws them; for a load that waits, every one (its first frame would draw them).
    std::size_t room = scheduler_.sprites().room();
    std::vector<SpriteRequest> sprites;
    for (SpriteRequest& request : spritesOf_.firstFrame(engine, scene)) {
        const std::size_t bytes = SpriteCache::textureBytes(request.w, request.h);
        if (!forLoad && bytes > room) {
            wholeScene_ = false;
            continue;
        }
        room -= std::min(room, bytes);
        sprites.push_back(std::move(request));
    }
    startDrawing(std::move(sprites));
}

void SlicedPrefetch::startDrawing(std::vector<SpriteRequest> sprites) {
    if (!sprites.empty()) {
        drawing_ = std::make_unique<SpriteDrawing>(scheduler_.sprites().assets(),
                                                   std::move(sprites), 0, kJoinedBands);
    }
}

void SlicedPrefetch::drawSlice(double ms) {
    sliceLeftMs_ = ms;
    if (!tasks_->pending()) {
        tasks_->post([this] { drawTask(); });
    }
}

void SlicedPrefetch::drawTask() {
    if (!drawing_) {
        return; // stopped since the task was posted
    }
    const FrameBudget task(static_cast<int>(std::min<double>(kTaskMs, sliceLeftMs_)));
    drawing_->drawHere([&task] { return task.spent(); });
    keepDone();
    sliceLeftMs_ -= task.spentMs();
    if (drawing_->finished()) {
        if (!forLoad_) {
            stop(); // a load's drawing is stopped by staged(), which lets the load go
        }
        return;
    }
    if (sliceLeftMs_ > 0) {
        tasks_->post([this] { drawTask(); });
    }
}

void SlicedPrefetch::keepDone() {
    if (!drawing_) {
        return;
    }
    while (std::optional<DrawnPiece> piece = drawing_->nextIfDone()) {
        const SpriteRequest& sprite = drawing_->sprites()[piece->sprite];
        if (forLoad_) {
            scheduler_.keepStaged(sprite, *piece);
        } else {
            scheduler_.keepDrawnAhead(sprite, *piece);
        }
    }
}

void SlicedPrefetch::stop() {
    drawing_.reset();
    sliceLeftMs_ = 0; // a task still waiting draws a step at most
    drawingScene_.clear();
    forLoad_ = false;
    wholeScene_ = false;
}

} // namespace engine
