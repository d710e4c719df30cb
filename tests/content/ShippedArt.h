// A sprite of the shipped art rasterised as the game draws it (SDL_image's SVG reader at the
// size asked), for the content tests that look at its pixels.
#pragma once

#include <SDL.h>
#include <memory>
#include <string>

namespace content_tests {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using RgbaSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

// The content folder's art/SPRITE.svg at w x h, as RGBA32 bytes; null (and a test failure
// naming the file) when it cannot be read or rasterised.
RgbaSurface rasteriseShippedSvg(const std::string& sprite, int w, int h);

} // namespace content_tests
