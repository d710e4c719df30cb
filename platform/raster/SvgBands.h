// Large SVG sprites drawn in horizontal bands, so that several workers share one big drawing, or
// one thread draws it a few milliseconds at a time between frames. The file is parsed once
// (SvgPicture.h) and each band is its rows of the very picture drawn whole.
#pragma once

#include "platform/raster/SvgPicture.h"

#include <memory>
#include <vector>

struct SDL_Surface;

namespace engine {

// The rows of one band of a picture: rows first .. first + count - 1.
struct SvgBand {
    int first = 0;
    int count = 0;
};

// One picture cut into bands of equal height (within a row).
class SvgBandPlan {
  public:
    // The picture in as few bands as keep each within bandPixels pixels, at least 16 rows a band
    // (one band when the picture is small).
    SvgBandPlan(std::shared_ptr<const SvgPicture> picture, int bandPixels);

    // The picture's size in pixels.
    int width() const { return picture_->width(); }
    int height() const { return picture_->height(); }

    // The bands, top to bottom.
    const std::vector<SvgBand>& bands() const { return bands_; }

    // Draws one band: its rows and a row either side (rowsAbove tells how many rows come before
    // its own); null when there is no memory for it. Safe on several threads at once.
    SDL_Surface* drawBand(const SvgBand& band) const;

    // Rows drawBand drew above the band's own first row.
    int rowsAbove(const SvgBand& band) const { return band.first - drawnRows(band).first; }

  private:
    SvgBand drawnRows(const SvgBand& band) const; // the band and a row either side

    std::shared_ptr<const SvgPicture> picture_;
    std::vector<SvgBand> bands_;
};

} // namespace engine
