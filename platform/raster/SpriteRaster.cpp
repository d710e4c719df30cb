#include "platform/raster/SpriteRaster.h"

#include "platform/core/ContentFile.h"
#include "platform/raster/SpriteBudget.h"
#include "platform/raster/SvgGuard.h"
#include "platform/raster/SvgPicture.h"
#include "platform/raster/SvgRoot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The raster size SDL_image's SVG reader makes when asked for w x h (0 for a side leaves it to
// the drawing's aspect): the drawing scaled to fit, each side rounded up.
std::pair<std::int64_t, std::int64_t> readerSize(const SvgFacts& svg, int w, int h) {
    double scale = 1.0;
    if (w > 0 && h > 0) {
        scale = std::min(w / svg.width, h / svg.height);
    } else if (w > 0) {
        scale = w / svg.width;
    } else if (h > 0) {
        scale = h / svg.height;
    }
    // The reader computes in float, this in double: they may differ by a pixel, which no
    // budget minds.
    const auto side = [](double v) {
        return static_cast<std::int64_t>(std::min(std::ceil(v), 1e12));
    };
    return {side(svg.width * scale), side(svg.height * scale)};
}

// The size to ask the reader for to draw at w x h. The reader keeps the drawing's aspect and
// fits it inside w x h. When the drawn size has another aspect, rasterise to cover it instead,
// so the drawing is squeezed into place (sharp) rather than stretched up (blurred).
void askedSize(const SvgFacts& svg, int w, int h, int& askW, int& askH) {
    askW = w;
    askH = h;
    auto [fitW, fitH] = readerSize(svg, w, h);
    if (fitW < w - 1 || fitH < h - 1) {
        const bool tooShort = fitH < h - 1;
        askW = tooShort ? 0 : w;
        askH = tooShort ? h : 0;
    }
}

// The guard and the budgets for an SVG drawn at w x h: the reason when it is refused, else
// the size to ask the reader for (to cover w x h when the aspects differ).
std::optional<std::string> checkSvg(std::string_view bytes, int w, int h, int& askW, int& askH) {
    SvgFacts svg;
    if (auto refused = guardSvg(bytes, svg)) {
        return refused;
    }
    // The size is known before rasterising, so the budgets hold for the covering raster too.
    askedSize(svg, w, h, askW, askH);
    const auto [rasterW, rasterH] = readerSize(svg, askW, askH);
    if (auto tooLarge = rasterSizeProblem(rasterW, rasterH)) {
        return tooLarge;
    }
    // Judged by the drawing's own figures, never by timing it: a slow device refuses nothing
    // that a fast one draws.
    const double work = svgWork(svg.work, svg.width, rasterW, rasterH);
    if (auto tooMuch = svgWorkProblem(work, rasterW, rasterH)) {
        return tooMuch;
    }
    return std::nullopt;
}

SDL_Surface* rasteriseSvg(std::string_view bytes, int w, int h, std::string& error) {
    const std::shared_ptr<const SvgPicture> picture = readSvgPicture(bytes, w, h, error);
    if (!picture) {
        return nullptr;
    }
    SDL_Surface* s = picture->drawWhole();
    if (!s) {
        error = SDL_GetError();
    }
    return s;
}

SDL_Surface* decodePng(std::string_view bytes, std::string& error) {
    // The header's size is checked before libpng allocates anything; a file that is no PNG
    // (whatever its name) is not handed to SDL_image's other readers.
    const auto size = pngHeaderSize(bytes);
    if (!size) {
        error = "not a PNG file";
        return nullptr;
    }
    if (auto tooLarge = rasterSizeProblem(size->first, size->second)) {
        error = *tooLarge;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) {
        SDL_RWclose(rw);
    }
    if (!s) {
        error = SDL_GetError();
    }
    return s;
}

} // namespace

std::optional<std::string> svgRefusal(std::string_view bytes, int w, int h) {
    if (auto tooLarge = spriteFileSizeProblem(bytes.size())) {
        return tooLarge;
    }
    int askW = 0;
    int askH = 0;
    return checkSvg(bytes, w, h, askW, askH);
}

std::shared_ptr<const SvgPicture> readSvgPicture(std::string_view bytes, int w, int h,
                                                 std::string& error) {
    if (auto tooLarge = spriteFileSizeProblem(bytes.size())) {
        error = *tooLarge;
        return nullptr;
    }
    int askW = 0;
    int askH = 0;
    if (auto refused = checkSvg(bytes, w, h, askW, askH)) {
        error = *refused;
        return nullptr;
    }
    return SvgPicture::parse(bytes, askW, askH, error);
}

std::int64_t rasterPixels(std::string_view bytes, SpriteFormat format, int w, int h) {
    const std::int64_t asked = std::int64_t{w} * h;
    if (format == SpriteFormat::Png) {
        const auto size = pngHeaderSize(bytes);
        return size ? size->first * size->second : asked;
    }
    // The root alone: the whole file is read by the guard when the sprite is drawn.
    const auto size = svgRootSize(bytes);
    if (!size) {
        return asked;
    }
    const SvgFacts svg{size->first, size->second, 0, {}};
    int askW = 0;
    int askH = 0;
    askedSize(svg, w, h, askW, askH);
    const auto [rasterW, rasterH] = readerSize(svg, askW, askH);
    return rasterW * rasterH;
}

bool readSpriteFile(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    ContentBytes read = readContentFile(file, kLargestSpriteFile);
    if (!read.ok()) {
        error = read.error;
        return false;
    }
    bytes = std::move(read.bytes);
    return true;
}

SDL_Surface* rasteriseSprite(std::string_view bytes, SpriteFormat format, int w, int h,
                             std::string& error) {
    if (auto tooLarge = spriteFileSizeProblem(bytes.size())) {
        error = *tooLarge;
        return nullptr;
    }
    return format == SpriteFormat::Svg ? rasteriseSvg(bytes, w, h, error) : decodePng(bytes, error);
}

} // namespace engine
