// Large SVG sprites rasterised in horizontal bands, so that the workers share one big drawing
// instead of one worker drawing it alone while the others wait. SDL_image's reader can only
// draw a whole file, so each band is the same file with its root element's height and viewBox
// narrowed to the band's rows: the reader then draws those rows only, at the same scale and
// pixel position as in the whole picture. A file whose root the planner cannot read for sure
// (units, an aspect that is not kept, no viewBox), or that is scaled by its height, is drawn
// whole, as before.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// The rows of one band of a picture: rows first .. first + count - 1.
struct SvgBand {
    int first = 0;
    int count = 0;
};

// How one SVG file is drawn at the size asked for, worked out from its root element before
// anything is rasterised: the scale, the picture's size in pixels and its bands.
class SvgBandPlan {
  public:
    // The plan for drawing `bytes` to fit w x h the way the sprite cache does (kept aspect,
    // covering w x h when the drawing's aspect differs), in as few bands of equal height as keep
    // each within bandPixels pixels (at least 16 rows a band). Empty when the root element cannot
    // be planned for: such a file is drawn whole.
    static std::optional<SvgBandPlan> make(const std::string& bytes, int w, int h, int bandPixels);

    // The picture's size in pixels (the size the whole file would be drawn at).
    int width() const { return width_; }
    int height() const { return height_; }

    // The bands, top to bottom; one band when the picture is small.
    const std::vector<SvgBand>& bands() const { return bands_; }

    // The file's text with its root narrowed to the band: drawn with drawBand().
    std::string bandText(const SvgBand& band) const;

    // Draws one band's text (from bandText): its rows and a row either side; null on a reader
    // error, or when the reader's size for the band is not the one planned (the caller then draws
    // it whole).
    SDL_Surface* drawBand(const std::string& text, const SvgBand& band) const;

    // Rows drawBand drew above the band's own first row (it draws a row either side).
    int rowsAbove(const SvgBand& band) const { return band.first - drawnRows(band).first; }

  private:
    SvgBand drawnRows(const SvgBand& band) const; // the band and a row either side

    std::string bytes_;
    std::size_t rootBegin_ = 0; // the root element's "<svg" ... ">"
    std::size_t rootEnd_ = 0;
    std::string rootRest_; // the root's attributes other than width, height and viewBox
    float rootWidth_ = 0;  // the root's width and height, in pixels at scale 1
    float rootHeight_ = 0;
    float viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;
    float scale_ = 1;
    int askWidth_ = 0; // the width the reader is asked for, the whole picture's and each band's
    int width_ = 0;
    int height_ = 0;
    std::vector<SvgBand> bands_;
};

} // namespace engine
