#include "platform/raster/SvgBands.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>

namespace engine {

SvgBandPlan::SvgBandPlan(std::shared_ptr<const SvgPicture> picture, int bandPixels)
    : picture_(std::move(picture)) {
    const int w = picture_->width();
    const int h = picture_->height();
    // Bands of equal height (within a row), so that no thin last band is a task of its own for
    // a few rows.
    const std::int64_t pixels = std::int64_t{w} * h;
    const int count = static_cast<int>(std::clamp<std::int64_t>(
        (pixels + std::max(1, bandPixels) - 1) / std::max(1, bandPixels), 1, std::max(1, h / 16)));
    for (int i = 0, first = 0; i < count; ++i) {
        const int rows = h / count + (i < h % count ? 1 : 0);
        bands_.push_back(SvgBand{first, rows});
        first += rows;
    }
}

SvgBand SvgBandPlan::drawnRows(const SvgBand& band) const {
    // The reader gives a clear pixel the colour of the drawn pixels beside it, so that the
    // picture scales without dark fringes: a row either side lets it see its neighbours as it
    // does in the whole picture.
    const int first = std::max(0, band.first - 1);
    const int end = std::min(height(), band.first + band.count + 1);
    return SvgBand{first, end - first};
}

SDL_Surface* SvgBandPlan::drawBand(const SvgBand& shown) const {
    const SvgBand band = drawnRows(shown);
    return picture_->drawRows(band.first, band.count);
}

} // namespace engine
