// What SDL_image's SVG rasteriser will have to do for a drawing, in figures that are the same
// on every device: how many shapes it draws, how much of the drawing their boxes cover, and how
// long and how tall their outlines are. The sprite budget turns them into work at the raster's
// size (SpriteBudget.h); no clock is looked at, so a slow device refuses nothing a fast one
// draws.
//
// The rasteriser draws every shape on its own: it clears a scanline of the raster's width for
// each row of the raster, steps each outline edge down the rows it spans (five samples a row),
// and fills the pixels between the edges. So the figures are bounds of those three: the shapes
// times the raster's pixels, the pixels of each shape's box (transformed, stroke included, cut
// to the view), and its outline's length and rise (from the control points, which hold the
// curves). A shape whose outline the tally cannot follow counts as covering the whole view.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The figures of a drawing, in drawing pixels (the drawing's width and height as the reader
// takes them, which the raster scales).
struct SvgWork {
    std::size_t shapes = 0;
    double coveredArea = 0;   // square drawing pixels: each shape's box within the view, summed
    double outlineLength = 0; // drawing pixels: the outlines' control polygons, summed
    double outlineRise = 0;   // drawing pixels: the same polygons' vertical steps, summed
    std::size_t segments = 0; // lines, curves and arcs of the outlines
};

// An affine map of user units: x' = a x + c y + e, y' = b x + d y + f.
struct SvgMatrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// Collects the figures in one pass over an SVG's tags, as the guard reads them.
class SvgWorkTally {
  public:
    // The value of an attribute of the tag being read, none when it has none.
    using AttributeOf = std::optional<std::string_view> (*)(const void* tag, std::string_view);

    // A start tag (`closed` for <name .../>). The attribute lookup is called during the call only.
    void start(std::string_view name, bool closed, const void* tag, AttributeOf attribute);
    // An end tag.
    void end(std::string_view name);
    // A stroke width written anywhere in the file: the widest widens every box (by up to twice
    // it), whenever it is told.
    void widestStroke(double width);

    // The figures for a drawing of width x height pixels showing the view box (x, y, w, h) of
    // user units, as the reader maps it (uniformly, centred); no box: user units are pixels.
    SvgWork figures(double width, double height,
                    const std::optional<std::array<double, 4>>& box) const;

  private:
    struct Box {
        double x0, y0, x1, y1; // user units, transformed, without the stroke
        double strokeScale;    // how much the shape's transform widens its stroke
        bool whole;            // could not be followed: the whole view
    };

    std::vector<SvgMatrix> groups_{SvgMatrix{}};
    std::vector<Box> boxes_;
    double stroke_ = 1;
    double length_ = 0; // user units, transformed
    double rise_ = 0;
    std::size_t segments_ = 0;
};

} // namespace engine
