// The limits every sprite read keeps before it allocates: the file's size, the raster's size
// (pixels and side, whatever the drawing's aspect), and for SVG files the drawing's cost.
// Past a limit the sprite is refused with one line naming the limit, and drawn as the
// placeholder; the game keeps running.
#pragma once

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

// Drawn elements times raster pixels up to which an SVG sprite is rasterised without timing
// it first (each element may cover the whole raster; SDL_image's rasteriser fills some 100 M
// such pixels a second on one busy desktop core, so this is at most a fifth of a second).
inline constexpr std::int64_t kSvgCostWithoutTrial = std::int64_t{1} << 24;

// Longest an SVG sprite may take to rasterise, in seconds, as predicted from two small trial
// rasters (one of 16 pixels on its longer side, one of 64): past it the sprite is refused
// rather than freezing the frame that waits for it.
inline constexpr double kSlowestSvgRaster = 2.0;

// Why a w x h raster is refused ("a 56000 x 100 raster is past the largest sprite raster (4096
// pixels a side, 16 Mi pixels)"), or none when it is within the limits.
std::optional<std::string> rasterSizeProblem(std::int64_t w, std::int64_t h);

// Why a file of this many bytes is refused, or none.
std::optional<std::string> spriteFileSizeProblem(std::size_t bytes);

// Why an SVG sprite predicted to take this long to rasterise at w x h is refused, or none.
std::optional<std::string> svgTimeProblem(double seconds, std::int64_t w, std::int64_t h);

// The width and height a PNG file's header gives, read before any decoding; none when the
// bytes do not start with a PNG signature and header chunk.
std::optional<std::pair<std::int64_t, std::int64_t>> pngHeaderSize(std::string_view bytes);

} // namespace engine
