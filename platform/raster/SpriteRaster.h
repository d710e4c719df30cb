// A sprite file's bytes made into pixels at the size the sprite is drawn at, within the sprite
// budgets and, for SVG files, behind our guard: nothing reaches the readers (SDL_image's for PNG,
// nanosvg for SVG, NanoSvg.h) that would take more than the budgets allow or that the guard
// refuses. Safe on any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class SvgPicture;

enum class SpriteFormat { Svg, Png };

// Reads a sprite file's bytes, refusing a file past the largest sprite file before reading it
// all; false and the reason when it cannot.
bool readSpriteFile(const std::filesystem::path& file, std::string& bytes, std::string& error);

// The pixels of a sprite drawn at w x h (each at least 1): an SVG is rasterised to fill that
// size (to cover it when the aspects differ), a PNG is decoded as it is. Null and the reason
// (a phrase naming the limit or what is wrong) when it cannot.
SDL_Surface* rasteriseSprite(std::string_view bytes, SpriteFormat format, int w, int h,
                             std::string& error);

// How many pixels the raster of a sprite drawn at w x h will have, from the file's header or root
// element alone: an SVG's covers w x h with its own aspect, a PNG's is its own size; w x h when
// that cannot be read.
std::int64_t rasterPixels(std::string_view bytes, SpriteFormat format, int w, int h);

// Why an SVG sprite drawn at w x h would be refused (the budgets and the guard, as
// rasteriseSprite checks them); empty when it may be drawn.
std::optional<std::string> svgRefusal(std::string_view bytes, int w, int h);

// An SVG sprite's picture parsed for drawing at w x h as rasteriseSprite draws it, whole or in
// bands (SvgBands.h), once the budgets and the guard pass it; null and the reason when not.
std::shared_ptr<const SvgPicture> readSvgPicture(std::string_view bytes, int w, int h,
                                                 std::string& error);

} // namespace engine
