// Our guard in front of SDL_image's SVG reader. It reads an SVG text the way that reader's XML
// scanner does (tags end at the next '>', attributes are name="value" or name='value', the text
// ends at its first NUL) and refuses, with a reason, what the reader handles unsafely:
//   - a gradient left with fewer than two colour stops (the rasteriser reads past a one-stop
//     gradient's block), and stops outside their gradient's element or shapes among them (the
//     reader makes a shape's gradient from the stops read so far)
//   - a drawing without a positive width and height, from its width/height attributes or its
//     viewBox (the reader fails on it and leaks its parse)
//   - a transform with fewer numbers than it takes ("rotate()"; the reader computes with values
//     it never set), and dashed strokes that would make over a million dashes
//   - more than one <svg> element (each would set the size again), sizes in units the guard
//     does not convert (%, em, ex), and files that are no SVG at all
// It also gives what the sprite budgets need before anything is rasterised: the drawing's
// size as the reader will take it, how many elements it draws and the work they make
// (SvgWork.h). SDL_image is not changed.
#pragma once

#include "platform/raster/SvgWork.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the guard learnt of an SVG file it lets through.
struct SvgFacts {
    double width = 0;       // the drawing's size, in pixels at 96 dpi, as the reader takes it
    double height = 0;      // (both > 0)
    std::size_t shapes = 0; // path, rect, circle, ellipse, line, polyline and polygon elements
    SvgWork work;           // what rasterising it takes, in drawing pixels
};

// The facts of an SVG text, or why the guard refuses it (a phrase for an error line).
std::optional<std::string> guardSvg(std::string_view text, SvgFacts& facts);

} // namespace engine
