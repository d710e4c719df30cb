// For SDL's software renderer: quads that SDL would scale or turn are resampled by us, once,
// into a texture at their drawn size and angle, which SDL then copies unscaled.
//
// SDL's software renderer scales a quad through a scratch surface and turns it through a
// second one, both linear-filtered and on one thread, for every such quad of every frame: a
// swaying 300 x 750 character layer cost about 5.6 ms. Here each quad is sampled straight from
// its sprite (one bilinear pass, so it is no less sharp than SDL's two), in bands across the
// worker threads, and the result is kept while the quad's size, angle, sub-pixel position and
// modulation stay the same: a still quad costs a plain copy from its second frame on. A quad's
// alpha and colour modulation are resampled into the pixels (SDL blends modulated pixels on a
// slow path). Quads that draw part of their sprite (a source rectangle) and turn about a pivot
// of their own are resampled as SDL would draw them. A quad too small
// to be worth it is left to SDL. Only the accelerated renderers draw scaled and turned quads
// themselves; there the resampler is not used.
//
// The sprites' textures must be streaming textures (SpriteCache makes them so for the software
// renderer), because their pixels are read through SDL_LockTexture.
#pragma once

#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class WorkerPool;

class QuadResampler {
  public:
    // Resamples into textures of this renderer, spreading the work over the pool (which
    // outlives the resampler; a pool without workers does it all on the calling thread).
    QuadResampler(SDL_Renderer* renderer, WorkerPool& pool);
    ~QuadResampler();
    QuadResampler(const QuadResampler&) = delete;
    QuadResampler& operator=(const QuadResampler&) = delete;

    // The calls to hand to SDL for this frame: each scaled or turned quad of `frame` becomes an
    // unscaled, unturned copy of its resampled texture, clipped to `clip` (window pixels); the
    // rest are as they were. Resampled textures no call used this frame are dropped.
    const std::vector<DrawCall>& resample(const std::vector<DrawCall>& frame, SDL_Rect clip);

    // Drops every resampled texture (the sprites they were made from are going away).
    void clear();

    // Resampled textures held now.
    std::size_t size() const { return entries_.size(); }

    // Quads resampled anew since the start, and quads whose kept texture was used again.
    std::uint64_t resampled() const { return resampled_; }
    std::uint64_t reused() const { return reused_; }

  private:
    // What a kept texture was made from; the same again means the same pixels.
    struct Shape {
        SDL_Texture* source = nullptr;
        float w = 0, h = 0;             // drawn size, window pixels
        double angle = 0;               // degrees, clockwise
        float fracX = 0, fracY = 0;     // sub-pixel position of the quad's corner
        SDL_Rect clip{};                // the part kept, from the top-left of the quad's bounds
        Uint8 alpha = 255, shade = 255; // modulation, resampled into the pixels
        SDL_Rect texels{};              // the call's source rectangle
        SDL_FPoint pivot{};
        bool operator==(const Shape& o) const {
            return source == o.source && w == o.w && h == o.h && angle == o.angle &&
                   fracX == o.fracX && fracY == o.fracY && sameRect(clip, o.clip) &&
                   alpha == o.alpha && shade == o.shade && sameRect(texels, o.texels) &&
                   pivot.x == o.pivot.x && pivot.y == o.pivot.y;
        }
        static bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
            return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        }
    };
    struct Entry {
        SDL_Texture* texture = nullptr; // at least as large as rect
        int capacityW = 0, capacityH = 0;
        Shape shape;
        SDL_Rect rect{}; // window pixels the resampled pixels cover
        bool used = false;
    };
    // A quad whose kept texture does not fit it any more.
    struct Fresh {
        const DrawCall* call;
        Entry* entry;
    };
    // Rows [firstRow, endRow) of one quad being resampled: the unit of work for a thread.
    struct Band {
        std::size_t job;
        int firstRow, endRow;
    };

    bool wanted(const DrawCall& call, int textureW, int textureH) const;
    Entry* prepareEntry(std::pair<SDL_Texture*, int> key, const DrawCall& call, SDL_Rect clip,
                        bool& fresh);
    void resampleFresh(const std::vector<Fresh>& fresh);
    int nextQuadOf(SDL_Texture* texture);
    void dropUnused();

    SDL_Renderer* renderer_;
    WorkerPool& pool_;
    // Keyed by sprite texture and which of its quads in the frame (a texture drawn twice has
    // two entries).
    std::map<std::pair<SDL_Texture*, int>, Entry> entries_;
    std::vector<DrawCall> calls_;
    std::vector<Band> bands_;
    // Per frame, kept to reuse their memory: each texture's quads so far, the quads to resample.
    std::vector<std::pair<SDL_Texture*, int>> quadsOfTexture_;
    std::vector<Fresh> fresh_;
    std::uint64_t resampled_ = 0;
    std::uint64_t reused_ = 0;
};

} // namespace engine
