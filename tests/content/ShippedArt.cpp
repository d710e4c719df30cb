/*
 * Loads one sprite of the installed art folder as pixels: the whole file goes into memory,
 * SDL_image draws it at the size asked, and a converted copy is returned.
 */
#include "tests/content/ShippedArt.h"

#include "platform/core/Assets.h"

#include <SDL_image.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace content_tests {

RgbaSurface rasteriseShippedSvg(const std::string& sprite, int w, int h) {
    const auto file = engine::AssetPaths::installed().root / "art" / (sprite + ".svg");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // SDL reads from bytes without copying them, so bytes must outlive rw. A file that cannot be
    // opened leaves bytes empty; SDL then gives no stream and the failure below is reported.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) {
        SDL_RWclose(rw);
    }
    RgbaSurface rgba(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    SDL_FreeSurface(s);
    if (!rgba) {
        ADD_FAILURE() << "cannot rasterise " << file;
    }
    return rgba;
}

} // namespace content_tests
