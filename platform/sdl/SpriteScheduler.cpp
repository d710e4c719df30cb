#include "platform/sdl/SpriteScheduler.h"

#include "platform/sdl/FrameBudget.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/SpriteNotes.h"

#include <SDL.h>
#include <algorithm>
#include <deque>

namespace engine {

namespace {

bool sameSprite(const SpriteRequest& a, const SpriteRequest& b) {
    return a.w == b.w && a.h == b.h && a.name == b.name;
}

} // namespace

struct SpriteScheduler::Batch {
    std::vector<SpriteRequest> sprites;
    std::vector<SpriteCache::Making> making; // per sprite
    std::vector<bool> later;                 // per sprite: not shown by the frame that started it
    std::uint64_t scene = 0;                 // the scene the textures count as used by
    std::uint64_t clears = 0; // the cache's clears when it started: later, its sizes are old
    std::size_t left = 0;     // sprites not finished
    std::unique_ptr<SpriteDrawing> drawing;
    // Pieces of later sprites that came while the frame waited for the others, in the order
    // they came: made into textures on the frames after.
    std::deque<DrawnPiece> setAside;

    ~Batch() {
        drawing.reset(); // its workers are done with the pieces
        for (DrawnPiece& piece : setAside) {
            SDL_FreeSurface(piece.surface);
        }
        for (SpriteCache::Making& m : making) {
            m.drop();
        }
    }
};

SpriteScheduler::SpriteScheduler(SpriteCache& sprites, std::unique_ptr<RasterPolicy> policy,
                                 DrawingAhead::SpritesOf spritesOf)
    : sprites_(sprites), policy_(std::move(policy)), spritesOf_(std::move(spritesOf)) {
    if (const std::optional<std::size_t> budget = policy_->textureBudget()) {
        sprites_.setBudget(*budget);
    }
    setDrawingAhead(true);
    // Dropped when the cache is cleared, not in the frame after: that frame has its own work.
    sprites_.whenCleared(this, [this] { dropStaleBatches(); });
}

// What is still being drawn is stopped and dropped.
SpriteScheduler::~SpriteScheduler() {
    sprites_.forgetWhenCleared(this);
}

void SpriteScheduler::setDrawingAhead(bool on) {
    if (!on) {
        prefetch_.reset();
    } else if (!prefetch_) {
        prefetch_ = policy_->drawingAhead(*this, spritesOf_);
    }
}

SDL_Texture* SpriteScheduler::get(std::string_view name, int w, int h) {
    dropStaleBatches();
    const SpriteRequest sprite{std::string(name), std::max(1, w), std::max(1, h)};
    if (SDL_Texture* texture = sprites_.use(sprite.name, sprite.w, sprite.h)) {
        return texture;
    }
    // Being drawn behind a cover: wanted now.
    if (isDrawnBehind(sprite)) {
        finishDrawnBehind();
        if (SDL_Texture* texture = sprites_.find(sprite.name, sprite.w, sprite.h)) {
            return texture;
        }
    }
    // Drawn here and now, on this thread.
    std::unique_ptr<Batch> batch = startBatch({sprite}, {}, 0);
    takePieces(*batch, true, [] { return false; });
    return sprites_.find(sprite.name, sprite.w, sprite.h);
}

std::size_t SpriteScheduler::draw(SpriteNotes& notes, const std::vector<bool>& hidden,
                                  std::optional<std::size_t> cover) {
    dropStaleBatches();
    std::vector<SpriteRequest> noted = notes.take();
    const std::size_t threads = policy_->frameWorkers();
    const auto isHidden = [&](std::size_t i) { return i < hidden.size() && hidden[i]; };
    // A sprite drawn behind that this frame shows is waited for; hidden ones go on.
    bool showsDrawnBehind = false;
    for (std::size_t i = 0; i < noted.size(); ++i) {
        showsDrawnBehind = showsDrawnBehind || (!isHidden(i) && isDrawnBehind(noted[i]));
    }
    if (showsDrawnBehind) {
        finishDrawnBehind();
    }
    // Looked up once the frame's sprites are made: it may have been drawn behind an older cover.
    const std::optional<SpriteRequest> coverSprite =
        cover && *cover < noted.size() ? std::optional<SpriteRequest>(noted[*cover]) : std::nullopt;
    std::vector<SpriteRequest> sprites;
    std::vector<bool> later;
    for (std::size_t i = 0; i < noted.size(); ++i) {
        if (sprites_.find(noted[i].name, noted[i].w, noted[i].h) || isDrawnBehind(noted[i])) {
            continue;
        }
        noted[i].later = threads > 0 && isHidden(i);
        later.push_back(noted[i].later);
        sprites.push_back(std::move(noted[i]));
    }
    const std::size_t count = sprites.size();
    if (count == 0) {
        return 0;
    }
    const bool anyLater = std::find(later.begin(), later.end(), true) != later.end();
    std::unique_ptr<Batch> batch = startBatch(std::move(sprites), later, threads);
    if (!anyLater) {
        takePieces(*batch, true, [] { return false; });
        return count;
    }
    // The frame waits for what it shows; then for the rest too unless the cover hides it.
    const auto shownDone = [&batch] {
        for (std::size_t i = 0; i < batch->later.size(); ++i) {
            if (!batch->later[i] && !batch->making[i].done) {
                return false;
            }
        }
        return true;
    };
    // Textures of the hidden sprites are made on later frames, so that this one is not kept
    // waiting for them.
    if (takePieces(*batch, true, shownDone, true)) {
        return count;
    }
    bool covered = !coverSprite;
    if (coverSprite) {
        SDL_Texture* texture = sprites_.find(coverSprite->name, coverSprite->w, coverSprite->h);
        covered = texture && sprites_.isOpaque(texture);
    }
    if (!covered) {
        takePieces(*batch, true, [] { return false; });
        return count;
    }
    behind_.push_back(std::move(batch));
    return count;
}

void SpriteScheduler::takeDrawnBehind() {
    dropStaleBatches();
    if (behind_.empty()) {
        return;
    }
    // A few milliseconds of the frame: a level's hidden sprites are some thirty textures, made
    // over the frames the curtain hides them.
    const FrameBudget budget(kBehindMsPerFrame);
    for (auto it = behind_.begin(); it != behind_.end();) {
        if (takePieces(**it, false, [&budget] { return budget.spent(); })) {
            it = behind_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteScheduler::finishDrawnBehind() {
    dropStaleBatches();
    for (std::unique_ptr<Batch>& batch : behind_) {
        takePieces(*batch, true, [] { return false; });
    }
    behind_.clear();
}

std::size_t SpriteScheduler::drawingBehind() const {
    std::size_t count = 0;
    for (const std::unique_ptr<Batch>& batch : behind_) {
        count += batch->left;
    }
    return count;
}

void SpriteScheduler::beginScene() {
    if (prefetch_) {
        // What is being drawn ahead now may be this scene's.
        prefetch_->finishNow();
    }
    finishDrawnBehind();
    sprites_.beginScene();
}

bool SpriteScheduler::staged(const Engine& engine, const std::string& scene) {
    return !prefetch_ || prefetch_->staged(engine, scene);
}

void SpriteScheduler::afterFrame(const Engine& engine) {
    if (prefetch_) {
        prefetch_->step(engine);
    }
}

void SpriteScheduler::keepDrawnAhead(const SpriteRequest& sprite, const DrawnPiece& piece) {
    if (isDrawnBehind(sprite)) {
        SDL_FreeSurface(piece.surface);
        return;
    }
    sprites_.keepDrawnAhead(sprite, piece);
}

void SpriteScheduler::keepStaged(const SpriteRequest& sprite, const DrawnPiece& piece) {
    sprites_.keepStaged(sprite, piece);
}

bool SpriteScheduler::isDrawnBehind(const SpriteRequest& sprite) const {
    for (const std::unique_ptr<Batch>& batch : behind_) {
        for (std::size_t i = 0; i < batch->sprites.size(); ++i) {
            if (!batch->making[i].done && sameSprite(batch->sprites[i], sprite)) {
                return true;
            }
        }
    }
    return false;
}

// Batches started before the cache was cleared (the window's size changed, the render device
// was reset) draw sprites at sizes nobody asks for any more: they are stopped and dropped, not
// kept (what the workers are drawing at that moment is waited for).
void SpriteScheduler::dropStaleBatches() {
    std::erase_if(behind_, [this](const std::unique_ptr<Batch>& batch) {
        if (batch->clears == sprites_.clears()) {
            return false;
        }
        batch->drawing->stop();
        return true;
    });
}

std::unique_ptr<SpriteScheduler::Batch>
SpriteScheduler::startBatch(std::vector<SpriteRequest> sprites, std::vector<bool> later,
                            std::size_t threads) {
    auto batch = std::make_unique<Batch>();
    batch->making.resize(sprites.size());
    batch->later = std::move(later);
    batch->later.resize(sprites.size(), false);
    batch->left = sprites.size();
    batch->scene = sprites_.scene();
    batch->clears = sprites_.clears();
    // A sprite's drawing budget-checks and reads its file on a worker; a large one comes back
    // in bands, each put into its texture as it comes, while the workers draw the rest.
    batch->drawing = std::make_unique<SpriteDrawing>(sprites_.assets(), sprites, threads);
    batch->sprites = std::move(sprites);
    return batch;
}

bool SpriteScheduler::takePieces(Batch& batch, bool wait, const std::function<bool()>& enough,
                                 bool setLaterAside) {
    while (batch.left > 0 && !enough()) {
        std::optional<DrawnPiece> piece;
        if (!setLaterAside && !batch.setAside.empty()) {
            piece = std::move(batch.setAside.front());
            batch.setAside.pop_front();
        } else {
            piece = wait ? batch.drawing->next() : batch.drawing->nextIfDone();
        }
        if (!piece) {
            break;
        }
        const std::size_t i = piece->sprite;
        if (setLaterAside && batch.later[i]) {
            batch.setAside.push_back(std::move(*piece));
            continue;
        }
        if (sprites_.put(batch.sprites[i], batch.making[i], *piece, batch.scene, !batch.later[i])) {
            --batch.left;
        }
    }
    return batch.left == 0;
}

} // namespace engine
