// The card that answers the camera button for about two seconds, over the frame at the top
// right of design space: "saved" (ui/photo_saved) with a thumbnail of the photo in its window,
// or "not saved" (ui/photo_not_saved) when the photo could not be kept. Drawn by the window
// after the scene, so it is in no photo.
#pragma once

#include "platform/core/Camera.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SpriteScheduler;

class PhotoCard {
  public:
    // Seconds the card is shown, the last of them fading out.
    static constexpr float kShownSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.3f;

    // Where the card lies in design space (top-left corner, size; the art is 260 x 420) and
    // where the thumbnail's window lies in the art.
    static constexpr float kX = 490, kY = 130, kWidth = 200, kHeight = 323;
    static constexpr float kArtWidth = 260, kWindowX = 20, kWindowY = 20, kWindowWidth = 220,
                           kWindowHeight = 330;

    PhotoCard() = default;
    ~PhotoCard();
    PhotoCard(const PhotoCard&) = delete;
    PhotoCard& operator=(const PhotoCard&) = delete;

    // Shows the card from now on: saved with a thumbnail of `photo` (any surface; null: no
    // thumbnail), or not saved. The thumbnail is made for this renderer at the viewport's scale.
    void show(SDL_Renderer* renderer, const Viewport& viewport, const SDL_Surface* photo,
              bool saved);

    // Draws the card over what the renderer holds, dt seconds after the last draw; nothing
    // once its time is up.
    void draw(SDL_Renderer* renderer, SpriteScheduler& sprites, const Viewport& viewport, float dt);

    // True while the card is shown.
    bool shown() const { return left_ > 0; }

    // True when the card shown says "saved".
    bool saved() const { return saved_; }

  private:
    void dropThumbnail();

    SDL_Texture* thumbnail_ = nullptr;
    float thumbnailAspect_ = 1; // width / height of the photo
    bool saved_ = false;
    float left_ = 0; // seconds
};

} // namespace engine
