#include "platform/sdl/SceneStaging.h"

#include "platform/sdl/FrameBudget.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/SpriteScheduler.h"

#include <optional>

namespace engine {

SceneStaging::SceneStaging(SpriteScheduler& scheduler, SpritePrefetch::SpritesOf spritesOf,
                           int sliceMs)
    : scheduler_(scheduler), spritesOf_(std::move(spritesOf)), sliceMs_(sliceMs) {}

bool SceneStaging::staged(const Engine& engine, const std::string& scene) {
    if (scene != scene_) {
        // Reading the scene's file is a few milliseconds: this frame's slice.
        scene_ = scene;
        sprites_ = spritesOf_(engine, scene);
        next_ = 0;
        return sprites_.empty();
    }
    if (next_ == sprites_.size()) {
        // The next request, even of the same scene, is staged afresh: the cache may have
        // dropped some of these since.
        scene_.clear();
        return true;
    }
    const FrameBudget slice(sliceMs_);
    do {
        drawNext();
    } while (next_ < sprites_.size() && !slice.spent());
    return false;
}

void SceneStaging::drawNext() {
    const SpriteRequest& sprite = sprites_[next_++];
    SpriteCache& cache = scheduler_.sprites();
    if (cache.find(sprite.name, sprite.w, sprite.h)) {
        return;
    }
    // Drawn here and now, whole (there are no workers to share bands); a sprite that finds no
    // room in the budget is drawn by the new scene's first frame instead.
    SpriteDrawing drawing(cache.assets(), {sprite}, 0, false);
    if (std::optional<DrawnPiece> piece = drawing.next()) {
        scheduler_.keepDrawnAhead(sprite, *piece);
    }
}

} // namespace engine
