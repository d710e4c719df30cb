// The limits every sprite read keeps before it allocates: the file's size, the raster's size
// (pixels and side, whatever the drawing's aspect), and for SVG files the drawing's cost.
// Past a limit the sprite is refused with one line naming the limit, and drawn as the
// placeholder; the game keeps running.
#pragma once

#include "platform/raster/SvgWork.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Largest sprite file read, in bytes. The shipped art is at most some tens of kilobytes.
inline constexpr std::size_t kLargestSpriteFile = 4 * 1024 * 1024;

// Longest side of a sprite's raster, in pixels (the texture side every phone GPU takes).
inline constexpr int kLargestSpriteSide = 4096;

// Most pixels in one sprite's raster: 16 Mi pixels, 64 MiB at four bytes a pixel.
inline constexpr std::int64_t kLargestSpritePixels = 16 * 1024 * 1024;

// Most work an SVG sprite may make for SDL_image's rasteriser, in pixel fills (svgWork): past
// it the sprite is refused rather than freezing the frame that waits for it. The figure is the
// drawing's, never a clock's, so every device draws and refuses the same sprites. The game's
// busiest background (bg/menu.svg) makes 0.13 G at a phone's 1170 x 2600 and 0.32 G at the
// largest sprite raster; 1300 full-canvas rectangles at 1170 x 1170 make 1.95 G, which took
// 9.5 s of a desktop core: 0.5 G is at most some 2.5 s there.
inline constexpr double kMostSvgWork = 5.0e8;

// The work of rasterising a drawing at rasterW x rasterH, in pixel fills: the pixels its shapes'
// boxes cover, each shape's clearing of a scanline for every row (a byte a pixel, a sixteenth of
// a fill), and its outlines' edges stepped down the rows (five samples a row; a stroke's
// outline runs along both sides of the path, so three times the path's).
double svgWork(const SvgWork& work, double drawingWidth, std::int64_t rasterW,
               std::int64_t rasterH);

// Why a w x h raster is refused ("a 56000 x 100 raster is past the largest sprite raster (4096
// pixels a side, 16 Mi pixels)"), or none when it is within the limits.
std::optional<std::string> rasterSizeProblem(std::int64_t w, std::int64_t h);

// Why a file of this many bytes is refused, or none.
std::optional<std::string> spriteFileSizeProblem(std::size_t bytes);

// Why an SVG sprite of this much work at w x h is refused, or none.
std::optional<std::string> svgWorkProblem(double work, std::int64_t w, std::int64_t h);

// The width and height a PNG file's header gives, read before any decoding; none when the
// bytes do not start with a PNG signature and header chunk.
std::optional<std::pair<std::int64_t, std::int64_t>> pngHeaderSize(std::string_view bytes);

} // namespace engine
