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
#include <utility>

namespace engine {

namespace {

// Window sizes seen for this many frames in a row before sprites are rasterised afresh, so
// that dragging a window edge does not rasterise every sprite on every frame.
constexpr int kSettleFrames = 8;

// Outside design space (the letterbox bars) and behind the scene's own backdrop.
constexpr SDL_Color kBars{28, 22, 38, 255};
// Over the backdrop's copies beside design space: a light veil that keeps the eye on the
// scene itself.
constexpr SDL_Color kSideVeil{255, 255, 255, 56};
// At most this many copies of the backdrop on each side (a very wide, short window).
constexpr int kMostSideCopies = 8;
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
          sprites, std::move(policy),
          DrawingAhead::SpritesOf{
              [this](const Engine& engine, const std::string& scene) {
                  return spritesOfScene(engine, scene);
              },
              [this](const Engine& engine) { return spritesInReserve(engine); }})) {
#ifndef __EMSCRIPTEN__
    // The resampler reads pixels back, which only the cache's software textures allow. The
    // browser build leaves it off (a photo of the stage drawn afresh there, with the software
    // renderer, has SDL scale its few scaled quads).
    setResampling(sprites_.readableTextures());
#endif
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

std::vector<SpriteRequest> SceneRenderer::spritesInReserve(const Engine& engine) const {
    SpriteNotes reserve;
    // At the last frame's raster scale, the sizes they are drawn at when shown as they are.
    const float raster = frame_.raster > 0 ? frame_.raster : engine.viewport().scale;
    const auto note = [&](const std::string& sprite, int w, int h) {
        if (!sprites_.find(sprite, w, h)) {
            reserve.note(sprite, w, h);
        }
    };
    // Walked in scene order, hidden objects and their children too.
    const auto roots = engine.roots();
    std::vector<const SceneObject*> objects(roots.rbegin(), roots.rend());
    while (!objects.empty()) {
        const SceneObject& object = *objects.back();
        objects.pop_back();
        const Transform& t = object.transform;
        if (!object.sprite.empty() && t.size.x > 0 && t.size.y > 0) {
            note(object.sprite, rasterPixels(t.size.x, raster), rasterPixels(t.size.y, raster));
        }
        const ParticleEffect* effect = object.part<ParticleEffect>();
        if (effect && !effect->settings.sprite.empty()) {
            const ParticleSettings& p = effect->settings;
            const int side = rasterPixels(std::max(p.startSize, p.endSize), raster);
            note(p.sprite, side, side);
        }
        for (int i = object.childCount(); i-- > 0;) {
            objects.push_back(object.child(i));
        }
    }
    return reserve.take();
}

SceneRenderer::~SceneRenderer() {
    sideCopies_.release();
}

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

bool SceneRenderer::launchStaged(const Engine& engine) {
    const Viewport& viewport = engine.viewport();
    updateRasterScale(viewport.scale);
    placeFrame(engine, viewport, rasterScale_);
    return scheduler_->staged(engine, engine.sceneName());
}

void SceneRenderer::prepare(const Engine& engine) {
    const Viewport& viewport = engine.viewport();
    updateRasterScale(viewport.scale);
    placeFrame(engine, viewport, rasterScale_);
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
    collectAndDraw(engine);
}

void SceneRenderer::placeFrame(const Engine& engine, const Viewport& viewport, float raster) {
    const Camera* camera = engine.mainCamera();
    const Vec2 cameraCentre = camera && camera->owner ? camera->owner->worldPosition() : Vec2{};
    // screen = (world - cameraCentre + half design size) * scale + letterbox offset
    frame_.scale = viewport.scale;
    frame_.raster = raster;
    frame_.offset = (kDesignSize * 0.5f - cameraCentre) * viewport.scale + viewport.offset;
    frame_.stageOrigin = viewport.offset;
    frame_.windowHeight = viewport.windowSize.y;
    frame_.windowWidth = viewport.windowSize.x;
}

// The frame's quads once collected: the sprites they lack are drawn, and what no quad shows is
// left out.
void SceneRenderer::collectAndDraw(const Engine& engine) {
    if (drawMissingSprites()) {
        // Every sprite the frame shows is cached now. Looking is enough: the lookups were
        // counted and marked as the scene's the first time, and what was made since is the
        // scene's own. The hidden ones still being drawn are noted again, and forgotten.
        collectFrame(engine, &findSprite);
        noted_.clear();
    }
    leaveOutHidden();
}

void SceneRenderer::drawStill(const Engine& engine, const Viewport& viewport, const Shown& shown,
                              float rasterScale) {
    // The frames' own state, put back once the still is drawn.
    const Frame frame = frame_;
    Shown framesShown = std::exchange(shown_, shown);
    std::vector<DrawCall> framesCalls;
    framesCalls.swap(calls_);
    std::vector<DrawCall> framesCropped;
    framesCropped.swap(cropped_);

    const float raster =
        rasterScale > 0 ? rasterScale : (rasterScale_ > 0 ? rasterScale_ : viewport.scale);
    placeFrame(engine, viewport, raster);
    collectFrame(engine, &useSprite);
    collectAndDraw(engine);
    const SDL_Rect stage = stageRect();
    drawPrepared(stage.x > 0 || stage.x + stage.w < static_cast<int>(frame_.windowWidth));

    shown_ = std::move(framesShown);
    calls_.swap(framesCalls);
    cropped_.swap(framesCropped);
    frame_ = frame;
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
    if (shown_.layers) {
        for (const SceneLayer* layer : engine.layers()) {
            layer->addQuads(engine, layerQuads_);
        }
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
    drawPrepared(true);
    scheduler_->afterFrame(engine);
}

void SceneRenderer::drawPrepared(bool sides) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer_);
    const SDL_Rect stage = stageRect();
    SDL_SetRenderDrawColor(renderer_, kStage.r, kStage.g, kStage.b, kStage.a);
    SDL_RenderFillRect(renderer_, &stage);
    cropToContent();
    if (sides && !cropped_.empty() && isBackdrop(cropped_.front())) {
        drawSides(cropped_.front());
    }
    // Nothing else drawn beside design space shows at the sides.
    const SDL_Rect visible = visibleRect();
    SDL_RenderSetClipRect(renderer_, &visible);
    submit();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::collect(const SceneObject& object, Vec2 parentWorld, float parentScale,
                            float parentRotation, float parentAlpha) {
    if (!object.activeSelf() || (shown_.leftOut && shown_.leftOut(object))) {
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

// An unturned quad at full alpha over all of design space, to within the pixel that rounding
// its edges may lose: the frame's first quad when it is the scene's background or curtain. (Its
// texture may yet count as not opaque: rasterised at a size that is no whole multiple of its
// picture, its edge pixels are partly covered.)
bool SceneRenderer::isBackdrop(const DrawCall& c) const {
    const SDL_Rect stage = stageRect();
    return c.angle == 0 && c.alpha == 255 && c.rect.x <= stage.x + 1 && c.rect.y <= stage.y + 1 &&
           c.rect.x + c.rect.w >= stage.x + stage.w - 1 &&
           c.rect.y + c.rect.h >= stage.y + stage.h - 1;
}

// On a window wider than 9:16 (a landscape window) the room goes on beside design space: the
// backdrop the frame starts with (the scene's background, or the curtain that covers it) is
// drawn again on each side, every other copy mirrored so that the sky, floor and walls run on
// without an edge at a seam, under a light veil. The copies lie at whole pixels, unscaled, and
// their veiled pictures are made once per backdrop (sideCopies), so that a frame only copies
// pixels: scaled, flipped or blended copies cost the software renderer milliseconds a frame.
void SceneRenderer::drawSides(const DrawCall& backdrop) {
    const SDL_Rect stage = stageRect();
    const int windowWidth = static_cast<int>(std::lround(frame_.windowWidth));
    const int windowHeight = static_cast<int>(std::lround(frame_.windowHeight));
    const int h = static_cast<int>(std::lround(backdrop.rect.h));
    // The columns the backdrop itself shows: where the software renderer puts it (it truncates
    // the rectangle), cut to design space unless it reaches more than a pixel past it. The
    // copies start where it ends, leaving no column between.
    const int x0 = static_cast<int>(backdrop.rect.x);
    const int x1 = x0 + static_cast<int>(backdrop.rect.w);
    const int stageRight = stage.x + stage.w;
    const bool pastLeft = x0 < stage.x - 1;
    const bool pastRight = x1 > stageRight + 1;
    const int left = pastLeft ? x0 : std::max(stage.x, x0);
    const int right = pastRight ? x1 : std::min(stageRight, x1);
    const SDL_Rect sides[2] = {SDL_Rect{0, 0, std::max(stage.x, left), windowHeight},
                               SDL_Rect{std::min(stageRight, right), 0,
                                        windowWidth - std::min(stageRight, right), windowHeight}};
    if (sides[0].w <= 0 && sides[1].w <= 0) {
        // No room beside design space (a 9:16 or taller window): the two pictures would be
        // two backdrop-sized textures held for nothing, and making them (two render targets,
        // one drawn flipped) costs SDL's software renderer tens of milliseconds per backdrop
        // on the main thread, which a scene's first frame would pay.
        sideCopies_.release();
        return;
    }
    const SideCopies* copies = sideCopies(backdrop);
    if (!copies) {
        return; // no target texture: the sides stay bars
    }
    const int w = copies->w;
    const int y = static_cast<int>(std::lround(backdrop.rect.y));
    for (int side = 0; side < 2; ++side) {
        const SDL_Rect& area = sides[side];
        if (area.w <= 0) {
            continue;
        }
        SDL_RenderSetClipRect(renderer_, &area);
        if (side == 0 ? pastLeft : pastRight) {
            // Copy 0: the backdrop itself where it reaches past design space.
            const SDL_Rect own{x0, y, x1 - x0, h};
            SDL_RenderCopy(renderer_, copies->plain, nullptr, &own);
        }
        for (int copy = 1; copy <= kMostSideCopies; ++copy) {
            const int x = side == 0 ? left - copy * w : right + (copy - 1) * w;
            if (x + w <= area.x || x >= area.x + area.w) {
                break;
            }
            const SDL_Rect at{x, y, w, h};
            SDL_RenderCopy(renderer_, copy % 2 == 1 ? copies->mirrored : copies->plain, nullptr,
                           &at);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// The backdrop's picture as the sides show it, plain and mirrored left to right, each over the
// bars' colour and under the veil, opaque: made for each new backdrop texture, size or sprite
// generation, and kept while they last. Null when the renderer can make no target texture.
const SceneRenderer::SideCopies* SceneRenderer::sideCopies(const DrawCall& backdrop) {
    const int w = static_cast<int>(std::lround(backdrop.rect.w));
    const int h = static_cast<int>(std::lround(backdrop.rect.h));
    SideCopies& c = sideCopies_;
    if (c.plain && c.from == backdrop.texture && c.generation == sprites_.generation() &&
        c.w == w && c.h == h && c.source.x == backdrop.source.x &&
        c.source.y == backdrop.source.y && c.source.w == backdrop.source.w &&
        c.source.h == backdrop.source.h) {
        return &c;
    }
    c.release();
    if (w <= 0 || h <= 0) {
        return nullptr;
    }
    const SDL_Rect* source = backdrop.source.w > 0 ? &backdrop.source : nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Texture* made[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        made[k] =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!made[k] || SDL_SetRenderTarget(renderer_, made[k]) != 0) {
            break;
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(backdrop.texture, backdrop.blend);
        SDL_SetTextureColorMod(backdrop.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(backdrop.texture, 255);
        // A pixel past each edge: a backdrop rasterised at a size that is no whole multiple
        // of its picture has partly covered edge pixels, which would show as a line at a seam.
        const SDL_Rect over{-1, -1, w + 2, h + 2};
        SDL_RenderCopyEx(renderer_, backdrop.texture, source, &over, 0, nullptr,
                         k == 1 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, kSideVeil.r, kSideVeil.g, kSideVeil.b, kSideVeil.a);
        SDL_RenderFillRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetTextureBlendMode(made[k], SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(renderer_, target);
    c = SideCopies{made[0], made[1], backdrop.texture,     backdrop.source,
                   w,       h,       sprites_.generation()};
    if (!made[0] || !made[1]) {
        c.release();
        return nullptr;
    }
    return &c;
}

void SceneRenderer::forgetRenderTargets() {
    sideCopies_.release();
}

void SceneRenderer::SideCopies::release() {
    for (SDL_Texture* t : {plain, mirrored}) {
        if (t) {
            SDL_DestroyTexture(t);
        }
    }
    *this = SideCopies{};
}

void SceneRenderer::submit() {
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
