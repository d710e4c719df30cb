// Fuzzes our sprite path: any bytes as a sprite file (a PNG when they start like one, an SVG
// otherwise) through the budgets, our SVG guard and SDL_image, drawn at a fixed 96 x 40 (an
// aspect no seed has, so the covering raster is made too). It gives pixels or a reason, never
// both, and the pixels are within the raster budget.
#include "fuzz/Invariant.h"
#include "platform/raster/SpriteBudget.h"
#include "platform/raster/SpriteRaster.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool png = bytes.starts_with("\x89PNG");
    std::string error;
    SDL_Surface* s = engine::rasteriseSprite(
        bytes, png ? engine::SpriteFormat::Png : engine::SpriteFormat::Svg, 96, 40, error);
    if (!s) {
        fuzzing::show(error);
        fuzzing::invariant(!error.empty(), "a reason when there are no pixels");
        return 0;
    }
    fuzzing::invariant(!engine::rasterSizeProblem(s->w, s->h), "the raster is within the budget");
    SDL_FreeSurface(s);
    return 0;
}
