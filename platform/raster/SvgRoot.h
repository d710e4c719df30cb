// The root element of an SVG text, read without reading the rest of the file: its attributes,
// and its lengths in plain pixels. The band planner narrows the root (SvgBands.h); the sprite
// drawing orders a batch by the size of each drawing before rasterising any (SpriteDrawing.h).
// What it cannot read for sure it reports as unknown; SDL_image's reader and our guard
// (SvgGuard.h) still see the whole file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The root element "<svg ...>" of a text: its position and its attributes in order.
struct SvgRootElement {
    std::size_t begin = 0;
    std::size_t end = 0; // one past its '>'
    std::vector<std::pair<std::string, std::string>> attributes;
};

// The first "<svg" element of the text; empty when there is none or it cannot be read.
std::optional<SvgRootElement> findSvgRoot(std::string_view text);

// A length in plain pixels ("720" or "720px", above 0); empty for any other unit or text.
std::optional<float> svgPixels(const std::string& value);

// The four numbers of a viewBox, separated by spaces or commas, its width and height above 0.
std::optional<std::vector<float>> svgViewBox(const std::string& value);

// The root's width and height in pixels and its viewBox, each where it can be read.
struct SvgRootLengths {
    std::optional<float> width;
    std::optional<float> height;
    std::optional<std::vector<float>> viewBox;
};
SvgRootLengths svgRootLengths(const SvgRootElement& root);

// The drawing's width and height from its root: its width and height in pixels, else its
// viewBox's; empty when neither can be read.
std::optional<std::pair<float, float>> svgRootSize(std::string_view text);

} // namespace engine
