/*
 * Keeps a countdown, a saved flag and one small texture, which show() sets and draw() uses up.
 * show() shrinks the photo once and uploads it; each draw() paints the card's art and then the
 * thumbnail at a common alpha, and takes the frame's time off the countdown. Both place the
 * thumbnail through the same rectangle function, so texture size and place on screen agree while
 * the viewport is unchanged.
 */
#include "platform/sdl/PhotoCard.h"

#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/SpriteScheduler.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr const char* kSavedSprite = "ui/photo_saved";
constexpr const char* kNotSavedSprite = "ui/photo_not_saved";

// Never below 1, so that a tiny viewport scale cannot ask for a surface or sprite of zero size.
int pixels(float windowPixels) {
    return std::max(1, static_cast<int>(std::lround(windowPixels)));
}

// The thumbnail's rectangle in window pixels: the photo fitted into the card's window, centred.
SDL_FRect thumbnailRect(const Viewport& viewport, float aspect) {
    const float k = PhotoCard::kWidth / PhotoCard::kArtWidth;
    float w = PhotoCard::kWindowWidth * k;
    float h = PhotoCard::kWindowHeight * k;
    float x = PhotoCard::kX + PhotoCard::kWindowX * k;
    float y = PhotoCard::kY + PhotoCard::kWindowY * k;
    // A 720 x 1280 photo has aspect 0.5625, narrower than the window's 220 / 330 = 0.667: the
    // height stays 253.8, the width becomes 142.8 and x moves right by 13.2.
    if (aspect < w / h) {
        const float fitted = h * aspect;
        x += (w - fitted) / 2;
        w = fitted;
    } else {
        const float fitted = w / aspect;
        y += (h - fitted) / 2;
        h = fitted;
    }
    const Vec2 topLeft = designToWindow({x, y}, viewport);
    return SDL_FRect{topLeft.x, topLeft.y, w * viewport.scale, h * viewport.scale};
}

} // namespace

// The renderer must still exist here, as SDL frees a renderer's textures together with it.
PhotoCard::~PhotoCard() {
    dropThumbnail();
}

void PhotoCard::dropThumbnail() {
    if (thumbnail_) {
        SDL_DestroyTexture(thumbnail_);
        thumbnail_ = nullptr;
    }
}

void PhotoCard::show(SDL_Renderer* renderer, const Viewport& viewport, const SDL_Surface* photo,
                     bool saved) {
    dropThumbnail();
    saved_ = saved;
    left_ = kShownSeconds;
    // The countdown already runs, so the card shows without a thumbnail in these cases; the size
    // check also keeps a zero height out of the division below.
    if (!saved || !photo || photo->w <= 0 || photo->h <= 0) {
        return;
    }
    thumbnailAspect_ = static_cast<float>(photo->w) / static_cast<float>(photo->h);
    const SDL_FRect rect = thumbnailRect(viewport, thumbnailAspect_);
    // Scaled down smoothly once, on the CPU: the linear stretch takes 32-bit pixels alike.
    // (SDL 2 takes the surface it converts as non-const; it only reads it.)
    SDL_Surface* source =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(photo), SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, pixels(rect.w), pixels(rect.h), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (source && small && SDL_SoftStretchLinear(source, nullptr, small, nullptr) == 0) {
        thumbnail_ = SDL_CreateTextureFromSurface(renderer, small);
    }
    // Either surface may be null after a failure, which SDL_FreeSurface accepts; the card then
    // simply has no thumbnail.
    SDL_FreeSurface(small);
    SDL_FreeSurface(source);
}

void PhotoCard::draw(SDL_Renderer* renderer, SpriteScheduler& sprites, const Viewport& viewport,
                     float dt) {
    if (left_ <= 0) {
        return;
    }
    // Opaque until kFadeSeconds are left, then linear: 0.15 s left gives 255 * 0.5, rounded to
    // 128.
    const Uint8 alpha =
        static_cast<Uint8>(std::lround(255 * std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f)));
    const Vec2 topLeft = designToWindow({kX, kY}, viewport);
    const SDL_FRect card{topLeft.x, topLeft.y, kWidth * viewport.scale, kHeight * viewport.scale};
    if (SDL_Texture* art =
            sprites.get(saved_ ? kSavedSprite : kNotSavedSprite, pixels(card.w), pixels(card.h))) {
        SDL_SetTextureBlendMode(art, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(art, 255, 255, 255);
        SDL_SetTextureAlphaMod(art, alpha);
        SDL_FRect drawn = card;
        if (const SpriteCache::Part* part = sprites.sprites().partOf(art)) {
            // The texture holds only the part of the art that is not clear margin.
            const float kx = card.w / static_cast<float>(part->spriteW);
            const float ky = card.h / static_cast<float>(part->spriteH);
            drawn = SDL_FRect{card.x + static_cast<float>(part->held.x) * kx,
                              card.y + static_cast<float>(part->held.y) * ky,
                              static_cast<float>(part->held.w) * kx,
                              static_cast<float>(part->held.h) * ky};
        }
        SDL_RenderCopyF(renderer, art, nullptr, &drawn);
    }
    if (thumbnail_) {
        // Worked out anew for each draw, so the thumbnail follows a resized window by stretching
        // the texture made in show().
        const SDL_FRect rect = thumbnailRect(viewport, thumbnailAspect_);
        SDL_SetTextureBlendMode(thumbnail_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(thumbnail_, alpha);
        SDL_RenderCopyF(renderer, thumbnail_, nullptr, &rect);
    }
    // Taken off after drawing, so even a very long first frame shows the card once.
    left_ -= dt;
    if (left_ <= 0) {
        dropThumbnail();
    }
}

} // namespace engine
