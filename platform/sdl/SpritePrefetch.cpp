#include "platform/sdl/SpritePrefetch.h"

#include "platform/core/Engine.h"
#include "platform/sdl/FrameBudget.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/SpriteScheduler.h"

#include <algorithm>
#include <optional>

namespace engine {

SpritePrefetch::SpritePrefetch(SpriteScheduler& scheduler, SpritesOf spritesOf)
    : scheduler_(scheduler), spritesOf_(std::move(spritesOf)) {}

SpritePrefetch::~SpritePrefetch() = default;

void SpritePrefetch::step(const Engine& engine) {
    if (engine.sceneName() != scene_) {
        finishNow();
        scene_ = engine.sceneName();
        framesShown_ = 0;
        scenesLeft_ = scenesLedTo(engine);
    }
    if (++framesShown_ < kFramesBeforeStart) {
        return;
    }
    if (drawing_) {
        keepFinished(false);
        return;
    }
    // One scene a frame: looking at one loads its file, some milliseconds for a level, and a
    // frame that looked at each scene whose sprites were all cached or had no room took 30 ms.
    // While loads are held the scenes' files may not be there yet.
    if (!scenesLeft_.empty() && !engine.loadsHeld()) {
        const std::string next = scenesLeft_.front();
        scenesLeft_.erase(scenesLeft_.begin());
        // As many of its sprites as the budget has room for, in the order the scene draws them.
        std::size_t room = scheduler_.sprites().room();
        std::vector<SpriteRequest> fitting;
        for (SpriteRequest& request : spritesOf_.firstFrame(engine, next)) {
            const std::size_t bytes = SpriteCache::textureBytes(request.w, request.h);
            if (bytes <= room) {
                room -= bytes;
                fitting.push_back(std::move(request));
            }
        }
        if (!fitting.empty()) {
            drawing_ = std::make_unique<SpriteDrawing>(scheduler_.sprites().assets(),
                                                       std::move(fitting), kWorkers, kNoBands);
        }
    }
}

void SpritePrefetch::finishNow() {
    if (drawing_) {
        drawing_->stop();
        keepFinished(true);
    }
    scenesLeft_.clear();
}

void SpritePrefetch::keepFinished(bool wait) {
    // Between frames, a few milliseconds of textures a frame: a level's sprites all done at once
    // made a frame of the map take twice its time.
    const FrameBudget budget(kKeepMsPerFrame);
    while (wait || !budget.spent()) {
        std::optional<DrawnPiece> piece = wait ? drawing_->next() : drawing_->nextIfDone();
        if (!piece) {
            break;
        }
        scheduler_.keepDrawnAhead(drawing_->sprites()[piece->sprite], *piece);
    }
    if (wait || drawing_->finished()) {
        drawing_.reset();
    }
}

} // namespace engine
