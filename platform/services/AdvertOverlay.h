// The full-screen advert, a layer above the scene (platform/core/SceneLayer.h). It is platform
// state, not a scene object, so it stays up through the scene load that usually follows a
// show. While it is up it takes all input: buttons get no clicks and the pointer's presses are
// cleared before scripts that read the pointer directly (tap panels) see them.
//
// A tap (down and up on the same part) on the close button closes it at once, and so does the
// back key (the phone's back button, Escape); a tap anywhere else on the advert is a click.
//
// The quads it adds after the scene, in design space (720 x 1280, origin at the top left,
// y down), while isShown():
//   1. kCard: the advert's creative, cardSprite() (720 x 1280, kCardSprite unless the advert
//      names another), over the whole screen; every creative carries the "AD" mark
//   2. kCloseButton: sprite kCloseSprite ("ui/close"), in the top-right corner
#pragma once

#include "platform/core/Math.h"
#include "platform/core/SceneLayer.h"

#include <functional>

namespace engine::services {

// A rectangle in design space: top-left corner and size, design pixels.
struct DesignRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The middle of the rectangle, in design pixels (where a test or a tool taps it).
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

    // True when a design-space point lies inside (edges included).
    bool contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

class AdvertOverlay : public SceneLayer {
  public:
    static constexpr DesignRect kCard{0, 0, kDesignSize.x, kDesignSize.y};
    static constexpr DesignRect kCloseButton{600, 24, 96, 96};
    static constexpr const char* kCardSprite = "ui/advert";
    static constexpr const char* kCloseSprite = "ui/close";

    // What a shown advert shows, does on a tap of its card and when it closes.
    struct Content {
        std::function<void()> clicked;
        std::function<void()> closed;
        const char* card = kCardSprite; // the creative's sprite
    };

    // Puts an advert on screen and takes the input.
    void show(Content content);

    // True while an advert is on screen.
    bool isShown() const { return shown_; }

    // The sprite of the advert on screen (kCardSprite when none is).
    const char* cardSprite() const { return content_.card; }

    // Takes the advert off screen and gives the input back, then runs its `closed`.
    void close();

    // Takes the advert off screen without running anything (a new process).
    void clear();

    // True while shown in the engine it runs in.
    bool holdsInput(const Engine& engine) const override;

    // Turns this frame's taps on the advert into a close or a click, and a back press into a
    // close; swallows all input.
    void takeInput(Engine& engine) override;

    // The card and the close button while shown.
    void addQuads(const Engine& engine, std::vector<LayerQuad>& quads) const override;

    // The engine whose input the overlay takes; other engines' frames are ignored.
    void runIn(Engine* engine) { engine_ = engine; }

  private:
    enum class Region { None, Card, Close }; // None: the letterbox bars outside design space
    static Region regionAt(Vec2 design);

    bool shown_ = false;
    Content content_;
    Region pressed_ = Region::None; // where the finger went down while shown
    Engine* engine_ = nullptr;
};

} // namespace engine::services
