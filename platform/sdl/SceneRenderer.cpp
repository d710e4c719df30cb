#include "platform/sdl/SceneRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/WorkerPool.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/sdl/QuadResampler.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/SpriteScheduler.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Window sizes seen for this many frames in a row before sprites are rasterised afresh, so
// that dragging a window edge does not rasterise every sprite on every frame.
constexpr int kSettleFrames = 8;

// Outside design space (the letterbox bars) and behind the scene's own backdrop.
constexpr SDL_Color kBars{28, 22, 38, 255};
constexpr SDL_Color kStage{250, 242, 246, 255};

// Textures larger than this are not asked for (GPUs refuse them); the sprite is drawn scaled.
constexpr float kLargestRaster = 4096;

int pixels(float designPixels, float scale) {
    return std::max(1, static_cast<int>(std::lround(designPixels * scale)));
}

int rasterPixels(float designPixels, float scale) {
    return pixels(std::min(designPixels * scale, kLargestRaster), 1);
}

Uint8 toByte(float unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

// The two ways collect looks a sprite up (SceneRenderer::LookUp).
SDL_Texture* useSprite(SpriteCache& sprites, std::string_view name, int w, int h) {
    return sprites.use(name, w, h);
}

SDL_Texture* findSprite(SpriteCache& sprites, std::string_view name, int w, int h) {
    return sprites.find(name, w, h);
}

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites,
                             std::unique_ptr<RasterPolicy> policy)
    : renderer_(renderer), sprites_(sprites),
      scheduler_(std::make_unique<SpriteScheduler>(
          sprites, std::move(policy), [this](const Engine& engine, const std::string& scene) {
              return spritesOfScene(engine, scene);
          })) {
    // The resampler reads pixels back, which only the cache's software textures allow.
    setResampling(sprites_.readableTextures());
}

void SceneRenderer::setDrawingAhead(bool on) {
    scheduler_->setDrawingAhead(on);
}

bool SceneRenderer::drawingAhead() const {
    return scheduler_->drawingAhead();
}

std::vector<SpriteRequest> SceneRenderer::spritesOfScene(const Engine& engine,
                                                         const std::string& scene) {
    std::vector<LoadProblem> problems;
    const auto roots = engine.sceneLoader().loadScene(scene, problems);
    // The scene's objects as its first frame would meet them; only the sprites' sizes matter.
    // Looking at it neither counts nor marks what the cache holds.
    std::vector<DrawCall> shown;
    shown.swap(calls_);
    SpriteNotes shownNotes;
    shownNotes.swap(noted_);
    lookUp_ = &findSprite;
    for (const auto& root : roots) {
        collect(*root, Vec2{}, 1, 0, 1);
    }
    calls_.swap(shown);
    awaited_.clear();
    shownNotes.swap(noted_);
    return shownNotes.take();
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::setResampling(bool on) {
    if (!on) {
        resampler_.reset();
        pool_.reset();
        return;
    }
    if (!resampler_) {
        pool_ = std::make_unique<WorkerPool>(WorkerPool::coresBesidesCaller(),
                                             [] { SDL_TLSCleanup(); });
        resampler_ = std::make_unique<QuadResampler>(renderer_, *pool_);
    }
}

void SceneRenderer::updateRasterScale(float scale) {
    if (rasterScale_ == 0 || scale == rasterScale_) {
        rasterScale_ = scale;
        pendingScale_ = 0;
        return;
    }
    if (scale != pendingScale_) {
        pendingScale_ = scale;
        settledFrames_ = 0;
    }
    if (++settledFrames_ >= kSettleFrames) {
        // The old textures are the wrong size for every sprite now.
        sprites_.clear();
        rasterScale_ = scale;
        pendingScale_ = 0;
    }
}

void SceneRenderer::prepare(const Engine& engine) {
    const Viewport& viewport = engine.viewport();
    updateRasterScale(viewport.scale);
    const Camera* camera = engine.mainCamera();
    const Vec2 cameraCentre = camera && camera->owner ? camera->owner->worldPosition() : Vec2{};
    // screen = (world - cameraCentre + half design size) * scale + letterbox offset
    frame_.scale = viewport.scale;
    frame_.raster = rasterScale_;
    frame_.offset = (kDesignSize * 0.5f - cameraCentre) * viewport.scale + viewport.offset;
    frame_.stageOrigin = viewport.offset;
    frame_.windowHeight = viewport.windowSize.y;

    const bool newScene = engine.sceneName() != sceneName_;
    if (newScene) {
        sceneName_ = engine.sceneName();
        scheduler_->beginScene();
    }
    // Sprites drawn behind the cover of an earlier frame that are done become textures.
    scheduler_->takeDrawnBehind();
    collectFrame(engine, &useSprite);
    if (newScene) {
        // The new scene's cached sprites are marked as its own now; older ones may go, before
        // the sprites it lacks are made (the room they need is made first: it keeps the peak
        // low).
        sprites_.trimToBudget(noted_.bytes());
    }
    if (drawMissingSprites()) {
        // Every sprite the frame shows is cached now. Looking is enough: the lookups were
        // counted and marked as the scene's the first time, and what was made since is the
        // scene's own. The hidden ones still being drawn are noted again, and forgotten.
        collectFrame(engine, &findSprite);
        noted_.clear();
    }
    leaveOutHidden();
}

// A scene's first frame is often its entry curtain, an opaque sprite over the whole stage that
// hides everything under it for a few frames. The sprites only under the topmost such quad are
// drawn behind it, after the others, and the frame waits only for what it shows; a later frame
// that shows one waits for it. When the cover is not cached yet either, it counts as one only
// if it turns out opaque. Returns whether any sprite was missing.
bool SceneRenderer::drawMissingSprites() {
    const std::size_t noted = noted_.size();
    if (noted == 0) {
        return false;
    }
    std::vector<bool> hidden(noted, false);
    std::optional<std::size_t> cover;
    if (const std::optional<std::size_t> top = topmostCover(true)) {
        std::vector<bool> shown(noted, false);
        std::vector<bool> under(noted, false);
        for (const Awaited& a : awaited_) {
            (a.call >= *top ? shown : under)[a.noted] = true;
            if (a.call == *top) {
                cover = a.noted;
            }
        }
        // A sprite with no quad of its own here (particles, the layers above the scene) is shown.
        for (std::size_t i = 0; i < noted; ++i) {
            hidden[i] = under[i] && !shown[i];
        }
    }
    scheduler_->draw(noted_, hidden, cover);
    return true;
}

void SceneRenderer::collectFrame(const Engine& engine, LookUp lookUp) {
    lookUp_ = lookUp;
    calls_.clear();
    awaited_.clear();
    for (const SceneObject* root : engine.roots()) {
        collect(*root, Vec2{}, 1, 0, 1);
    }
    // The layers above the scene (the advert while it is up), which are no scene objects.
    layerQuads_.clear();
    for (const SceneLayer* layer : engine.layers()) {
        layer->addQuads(engine, layerQuads_);
    }
    for (const LayerQuad& q : layerQuads_) {
        addScreenQuad(q.sprite.c_str(), q.x, q.y, q.width, q.height);
    }
}

bool SceneRenderer::coversStage(const DrawCall& c) const {
    if (c.angle != 0) {
        return false;
    }
    const SDL_Rect stage = visibleRect();
    // Pixels as SDL's software renderer places them (it truncates the rectangle).
    const int x = static_cast<int>(c.rect.x);
    const int y = static_cast<int>(c.rect.y);
    const int w = static_cast<int>(c.rect.w);
    const int h = static_cast<int>(c.rect.h);
    return x <= stage.x && y <= stage.y && x + w >= stage.x + stage.w && y + h >= stage.y + stage.h;
}

// The topmost quad that is opaque, unturned and covers the whole stage; with orNotDrawnYet, also
// one whose sprite is not cached yet, drawn at full alpha, which covers if its sprite is opaque.
std::optional<std::size_t> SceneRenderer::topmostCover(bool orNotDrawnYet) const {
    for (std::size_t i = calls_.size(); i-- > 0;) {
        const DrawCall& c = calls_[i];
        const bool opaque =
            c.texture ? c.blend == SDL_BLENDMODE_NONE : orNotDrawnYet && c.alpha == 255;
        if (opaque && coversStage(c)) {
            return i;
        }
    }
    return std::nullopt;
}

// Quads under one that is opaque, unturned and covers the whole stage never show (a scene's
// entry curtain, a full-screen backdrop): the frame starts at the topmost such quad. Quads whose
// sprites are still being drawn behind it are left out with them.
void SceneRenderer::leaveOutHidden() {
    if (const std::optional<std::size_t> top = topmostCover(false)) {
        calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(*top));
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [](const DrawCall& c) { return c.texture == nullptr; }),
                 calls_.end());
    awaited_.clear();
}

SDL_Rect SceneRenderer::stageRect() const {
    return SDL_Rect{static_cast<int>(std::lround(frame_.stageOrigin.x)),
                    static_cast<int>(std::lround(frame_.stageOrigin.y)),
                    pixels(kDesignSize.x, frame_.scale), pixels(kDesignSize.y, frame_.scale)};
}

// Design space widened to the window's full height: on a screen taller than 9:16 the scene
// shows in the bars above and below it (backgrounds are drawn taller than design space for
// that), while bars at the sides of a wider screen stay bars.
SDL_Rect SceneRenderer::visibleRect() const {
    SDL_Rect visible = stageRect();
    visible.y = 0;
    visible.h = static_cast<int>(std::lround(frame_.windowHeight));
    return visible;
}

void SceneRenderer::draw(const Engine& engine) {
    prepare(engine);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer_);
    const SDL_Rect stage = stageRect();
    SDL_SetRenderDrawColor(renderer_, kStage.r, kStage.g, kStage.b, kStage.a);
    SDL_RenderFillRect(renderer_, &stage);
    // Nothing drawn beside design space shows in the side bars.
    const SDL_Rect visible = visibleRect();
    SDL_RenderSetClipRect(renderer_, &visible);
    submit();
    SDL_RenderSetClipRect(renderer_, nullptr);
    scheduler_->afterFrame(engine);
}

void SceneRenderer::collect(const SceneObject& object, Vec2 parentWorld, float parentScale,
                            float parentRotation, float parentAlpha) {
    if (!object.activeSelf()) {
        return; // hidden together with its children
    }
    // The same world transform as SceneObject::worldPosition/worldScale, built on the way down.
    const Transform& t = object.transform;
    const Vec2 world = parentWorld + t.position * parentScale;
    const float scale = parentScale * t.scale;
    const float rotation = parentRotation + t.rotation;
    const float alpha = parentAlpha * t.alpha;

    if (!object.sprite.empty() && t.size.x > 0 && t.size.y > 0) {
        float drawScale = scale;
        float drawAlpha = alpha;
        Uint8 shade = 255;
        if (const Button* button = object.part<Button>()) {
            if (!button->interactable) {
                shade = kDimmedShade;
                drawAlpha *= kDimmedAlpha;
            } else if (button->held) {
                drawScale *= kHeldScale;
            }
        }
        const int w = rasterPixels(t.size.x, frame_.raster);
        const int h = rasterPixels(t.size.y, frame_.raster);
        SDL_Texture* texture = lookUp_(sprites_, object.sprite, w, h);
        addQuad(texture, world, t.size * drawScale, rotation, drawAlpha, shade,
                texture ? std::nullopt
                        : std::optional<std::size_t>(noted_.note(object.sprite, w, h)));
    }

    if (const ParticleEffect* effect = object.part<ParticleEffect>()) {
        const auto& live = effect->liveParticles();
        if (!live.empty()) {
            const ParticleSettings& s = effect->settings;
            // One texture at the largest size a particle reaches, scaled down as it shrinks.
            const int side = rasterPixels(std::max(s.startSize, s.endSize), frame_.raster);
            SDL_Texture* texture = lookUp_(sprites_, s.sprite, side, side);
            if (!texture) {
                noted_.note(s.sprite, side, side);
            }
            for (const Particle& p : live) {
                addQuad(texture, p.position, Vec2{p.size, p.size}, p.rotation, alpha * p.alpha,
                        255);
            }
        }
    }

    for (int i = 0, n = object.childCount(); i < n; ++i) {
        collect(*object.child(i), world, scale, rotation, alpha);
    }
}

void SceneRenderer::addQuad(SDL_Texture* texture, Vec2 world, Vec2 size, float rotation,
                            float alpha, Uint8 shade, std::optional<std::size_t> noted) {
    const Uint8 a = toByte(alpha);
    if ((!texture && !noted) || a == 0 || size.x <= 0 || size.y <= 0) {
        return;
    }
    if (!texture) {
        // Its place in the frame, for telling whether the frame shows it (drawMissingSprites).
        awaited_.push_back(Awaited{calls_.size(), *noted});
    }
    const float w = size.x * frame_.scale;
    const float h = size.y * frame_.scale;
    const Vec2 centre = world * frame_.scale + frame_.offset;
    const SDL_BlendMode blend = a == 255 && texture && sprites_.isOpaque(texture)
                                    ? SDL_BLENDMODE_NONE
                                    : SDL_BLENDMODE_BLEND;
    calls_.push_back(DrawCall{texture, SDL_FRect{centre.x - w / 2, centre.y - h / 2, w, h},
                              static_cast<double>(rotation), a, shade, blend, SDL_Rect{},
                              SDL_FPoint{w / 2, h / 2}});
}

void SceneRenderer::addScreenQuad(const char* sprite, float x, float y, float w, float h) {
    const int pw = rasterPixels(w, frame_.raster);
    const int ph = rasterPixels(h, frame_.raster);
    SDL_Texture* texture = lookUp_(sprites_, sprite, pw, ph);
    if (!texture) {
        noted_.note(sprite, pw, ph); // drawn with the frame's other missing sprites
    }
    // Design space from its top-left corner, whatever the camera shows.
    const Vec2 topLeft = Vec2{x, y} * frame_.scale + frame_.stageOrigin;
    if (texture) {
        calls_.push_back(DrawCall{
            texture, SDL_FRect{topLeft.x, topLeft.y, w * frame_.scale, h * frame_.scale}, 0, 255,
            255, sprites_.isOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, SDL_Rect{},
            SDL_FPoint{w * frame_.scale / 2, h * frame_.scale / 2}});
    }
}

// A quad whose sprite has clear margins draws the rest only, turning about the same point; its
// texture may hold only that part of the sprite.
void SceneRenderer::cropToContent() {
    cropped_.clear();
    for (const DrawCall& c : calls_) {
        const SpriteCache::Part* sprite = sprites_.partOf(c.texture);
        if (!sprite) {
            cropped_.push_back(c);
            continue;
        }
        const SDL_Rect& content = sprite->content;
        if (content.w == 0 || content.h == 0) {
            continue; // nothing to see
        }
        const float kx = c.rect.w / static_cast<float>(sprite->spriteW);
        const float ky = c.rect.h / static_cast<float>(sprite->spriteH);
        DrawCall part = c;
        part.source =
            SDL_Rect{content.x - sprite->held.x, content.y - sprite->held.y, content.w, content.h};
        part.rect =
            SDL_FRect{c.rect.x + static_cast<float>(content.x) * kx,
                      c.rect.y + static_cast<float>(content.y) * ky,
                      static_cast<float>(content.w) * kx, static_cast<float>(content.h) * ky};
        part.pivot =
            SDL_FPoint{c.pivot.x - (part.rect.x - c.rect.x), c.pivot.y - (part.rect.y - c.rect.y)};
        cropped_.push_back(part);
    }
}

void SceneRenderer::submit() {
    cropToContent();
    const std::vector<DrawCall>* calls = &cropped_;
    if (resampler_) {
        // Resampled textures made from sprites the cache has dropped since are stale.
        if (sprites_.generation() != spriteGeneration_) {
            resampler_->clear();
            spriteGeneration_ = sprites_.generation();
        }
        calls = &resampler_->resample(cropped_, visibleRect());
    }
    for (const DrawCall& c : *calls) {
        const SDL_Rect* source = c.source.w > 0 ? &c.source : nullptr;
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureColorMod(c.texture, c.shade, c.shade, c.shade);
        SDL_SetTextureAlphaMod(c.texture, c.alpha);
        if (c.angle == 0) {
            SDL_RenderCopyF(renderer_, c.texture, source, &c.rect);
        } else {
            SDL_RenderCopyExF(renderer_, c.texture, source, &c.rect, c.angle, &c.pivot,
                              SDL_FLIP_NONE);
        }
    }
}

} // namespace engine
