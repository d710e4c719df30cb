// Draws the engine's scene with an SDL renderer, in scene order (depth first, parents before
// children, later siblings on top): every object active in hierarchy that has a sprite, at its
// world position (centre) with its size times its world scale, its rotation and its alpha
// multiplied down the tree, then the live particles of its effect. Design space is
// letterboxed into the window through the engine's viewport and the scene's main camera.
// A non-interactable button is drawn dimmed, a button held down slightly smaller. The layers
// above the scene (platform/core/SceneLayer.h: the advert while it is up) are drawn over it.
//
// A frame is built as a list of quads first and then handed to SDL, so the draw loop does no
// lookups beyond the sprite cache and allocates nothing once the list has grown. Sprites the
// cache lacks are noted while the list is built and drawn together (on worker threads where
// the platform has them, see SpriteScheduler.h) before it is built again. A quad whose texture is
// opaque throughout and that is drawn at full alpha is copied without blending, which gives the
// same pixels faster, and the quads under such a quad that covers the whole stage are left out; the
// sprites only under it (a level's entry curtain hides the level for its first frames) are drawn
// behind it instead of being waited for, and a frame that shows one waits for it. Each quad draws
// only the part of its sprite that is not clear (a character layer is mostly clear space), which
// saves filling those pixels on every renderer.
#pragma once

#include "platform/core/Camera.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"
#include "platform/core/SceneLayer.h"
#include "platform/raster/SpriteDrawing.h"
#include "platform/sdl/RasterPolicy.h"
#include "platform/sdl/SpriteNotes.h"

#include <SDL.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class SceneObject;
class SpriteCache;
class SpriteScheduler;
class QuadResampler;
class WorkerPool;

// One textured quad as the renderer hands it to SDL.
struct DrawCall {
    SDL_Texture* texture = nullptr;
    SDL_FRect rect{};  // window pixels
    double angle = 0;  // degrees, clockwise, about the centre
    Uint8 alpha = 255; // 0..255
    Uint8 shade = 255; // colour multiplier: 255 as drawn, less for dimmed buttons
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND; // none for an opaque texture at full alpha
    SDL_Rect source{};                         // texels drawn; empty for the whole texture
    SDL_FPoint pivot{}; // what the quad turns about, from rect's top-left corner (window pixels)
};

class SceneRenderer : public FrameSystem {
  public:
    // Scale of a button while the pointer holds it down (press feedback only).
    static constexpr float kHeldScale = 0.94f;
    // Colour multiplier and alpha factor of a non-interactable button.
    static constexpr Uint8 kDimmedShade = 170;
    static constexpr float kDimmedAlpha = 0.55f;

    // Draws with this renderer, taking sprites from the cache (both outlive the renderer) and
    // having those it lacks drawn as the policy says (the platform's own unless given).
    SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites,
                  std::unique_ptr<RasterPolicy> policy = platformRasterPolicy());
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // What a frame shows of the scene: by default all of it. A photo of the stage leaves out
    // the buttons and the layers above the scene (the advert), say.
    struct Shown {
        // Objects for which this is true are not drawn, nor their children (empty: none).
        std::function<bool(const SceneObject&)> leftOut;
        // The layers above the scene.
        bool layers = true;
    };

    // Draws only what `shown` lets through from the next frame on.
    void setShown(Shown shown) { shown_ = std::move(shown); }

    // Frame step 7: draws the frame (the caller presents it).
    void render(Engine& engine) override { draw(engine); }

    // Clears the target and draws the scene as it stands now.
    void draw(const Engine& engine);

    // Draws the scene as it stands now once more onto the renderer's current target, as
    // `shown` lets through and letterboxed into `viewport`, its sprites at `rasterScale` pixels
    // per design pixel (0: the frames' own): a still of the frame, as the camera's photo is. It
    // takes the sprites the cache holds and draws only those it lacks; what the frames draw
    // (what they show, their raster scale and scene, the last frame's quads, drawing ahead) is
    // left as it was, and no side copies are drawn where the viewport has no room beside
    // design space.
    void drawStill(const Engine& engine, const Viewport& viewport, const Shown& shown,
                   float rasterScale = 0);

    // The pixels per design pixel the frames' sprites are rasterised at (0 before the first).
    float rasterScale() const { return rasterScale_; }

    // Builds the quads of the scene as it stands now without drawing them (draw does this
    // first; benchmarks time it alone).
    void prepare(const Engine& engine);

    // The quads of the last draw, in drawing order, as the scene placed them.
    const std::vector<DrawCall>& lastFrame() const { return calls_; }

    // The quads of the last draw as they went to SDL before resampling: each cropped to its
    // sprite's content, with a source rectangle in its texture where that holds only a part.
    const std::vector<DrawCall>& lastSubmitted() const { return cropped_; }

    // While on (the default where the raster policy draws ahead), the sprites of the scenes the
    // shown scene can lead to are drawn ahead while it is shown (DrawingAhead.h).
    void setDrawingAhead(bool on);
    bool drawingAhead() const;

    // The raster jobs of the renderer's sprites.
    SpriteScheduler& scheduler() { return *scheduler_; }

    // The sprites the first frame of a scene (by name) would draw that the cache lacks, from
    // its file, at the present raster scale.
    std::vector<SpriteRequest> spritesOfScene(const Engine& engine, const std::string& scene);

    // Whether the game's first frame may be drawn: where loads are staged (the browser), once
    // the launch scene's sprites are drawn, a slice a call, at the window's raster scale; at
    // once elsewhere.
    bool launchStaged(const Engine& engine);

    // The sprites the shown scene holds in reserve that the cache lacks: its objects', hidden
    // ones too, at the sizes they are drawn at as they are now, and its particles'.
    std::vector<SpriteRequest> spritesInReserve(const Engine& engine) const;

    // With SDL's software renderer, scaled and turned quads are resampled by us (see
    // QuadResampler.h); off, SDL scales and turns them. True when it is on.
    bool resampling() const { return resampler_ != nullptr; }
    void setResampling(bool on);

    // Drops what the renderer keeps in render targets (the backdrop's pictures for the sides
    // of a landscape window), whose contents a render reset loses; they are made again when
    // next drawn.
    void forgetRenderTargets();

    // True while the backdrop's pictures for the sides are held: only while a frame has room
    // beside design space to show them.
    bool holdsSidePictures() const { return sideCopies_.plain != nullptr; }

  private:
    struct Frame {
        Vec2 offset;      // window pixels of the world origin
        Vec2 stageOrigin; // window pixels of design space's top-left corner
        float scale = 1;  // window pixels per design pixel
        float raster = 1; // pixels per design pixel that sprites are rasterised at
        float windowHeight = kDesignSize.y; // window pixels
        float windowWidth = kDesignSize.x;  // window pixels
    };

    void updateRasterScale(float scale);
    void placeFrame(const Engine& engine, const Viewport& viewport, float raster);
    void collectAndDraw(const Engine& engine);
    void drawPrepared(bool sides);
    // How collect looks a sprite up in the cache: counted and marked as used, or only looked at.
    using LookUp = SDL_Texture* (*)(SpriteCache& sprites, std::string_view name, int w, int h);
    void collectFrame(const Engine& engine, LookUp lookUp);
    bool drawMissingSprites();
    std::optional<std::size_t> topmostCover(bool orNotDrawnYet) const;
    bool coversStage(const DrawCall& call) const;
    void leaveOutHidden();
    SDL_Rect stageRect() const;
    SDL_Rect visibleRect() const;
    void collect(const SceneObject& object, Vec2 parentWorld, float parentScale,
                 float parentRotation, float parentAlpha);
    void addQuad(SDL_Texture* texture, Vec2 world, Vec2 size, float rotation, float alpha,
                 Uint8 shade, std::optional<std::size_t> noted = std::nullopt);
    void addScreenQuad(const char* sprite, float x, float y, float w, float h);
    void cropToContent();
    bool isBackdrop(const DrawCall& call) const;
    void drawSides(const DrawCall& backdrop);
    struct SideCopies;
    const SideCopies* sideCopies(const DrawCall& backdrop);
    void submit(); // the cropped quads, after cropToContent

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    std::unique_ptr<WorkerPool> pool_;         // software renderer only
    std::unique_ptr<QuadResampler> resampler_; // software renderer only
    std::unique_ptr<SpriteScheduler> scheduler_;
    SpriteNotes noted_; // the sprites the frame being collected lacks
    LookUp lookUp_ = nullptr;
    std::uint64_t spriteGeneration_ = 0;
    std::string sceneName_; // the scene of the last frame, to tell the sprite cache of a new one
    std::vector<DrawCall> calls_;
    // While collecting, the quads whose sprite is not cached yet: a call without a texture in
    // calls_ (which keeps their place in the order) and the sprite's place among the noted.
    struct Awaited {
        std::size_t call = 0;
        std::size_t noted = 0;
    };
    std::vector<Awaited> awaited_;
    std::vector<DrawCall> cropped_; // calls_ drawing only their sprites' parts that are not clear
    std::vector<LayerQuad> layerQuads_; // kept: the frame allocates nothing once grown
    Frame frame_;
    Shown shown_;
    // The last backdrop's pictures for the sides of a landscape window, and what they were
    // made from.
    struct SideCopies {
        SDL_Texture* plain = nullptr;
        SDL_Texture* mirrored = nullptr;
        SDL_Texture* from = nullptr;
        SDL_Rect source{};
        int w = 0;
        int h = 0;
        std::uint64_t generation = 0;
        void release();
    };
    SideCopies sideCopies_;
    float rasterScale_ = 0;  // 0 until the first frame
    float pendingScale_ = 0; // a new window scale waiting to settle
    int settledFrames_ = 0;
};

} // namespace engine
