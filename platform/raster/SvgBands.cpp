#include "platform/raster/SvgBands.h"

#include "platform/raster/SvgRoot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

} // namespace

std::optional<SvgBandPlan> SvgBandPlan::make(const std::string& bytes, int w, int h,
                                             int bandPixels) {
    const std::optional<SvgRootElement> root = findSvgRoot(bytes);
    if (!root) {
        return std::nullopt;
    }
    SvgBandPlan plan;
    const SvgRootLengths lengths = svgRootLengths(*root);
    const std::optional<float>& width = lengths.width;
    const std::optional<float>& height = lengths.height;
    const std::optional<std::vector<float>>& box = lengths.viewBox;
    for (const auto& [name, value] : root->attributes) {
        if (name == "width" || name == "height" || name == "viewBox") {
            continue;
        }
        if (name == "preserveAspectRatio") {
            return std::nullopt; // its alignment would place each band differently
        }
        plan.rootRest_ += " " + name + "=\"" + value + "\"";
    }
    if (!width || !height || !box) {
        return std::nullopt;
    }
    // The root's size and its viewBox must have one aspect, so that a narrowed root keeps
    // every band at the picture's scale and left edge.
    // Each band is drawn with its own vertical scale (preserveAspectRatio="none"), and with
    // the whole picture's horizontal one, which is the whole picture's scale only when that
    // is not the larger of the two.
    const float sx = *width / (*box)[2];
    const float sy = *height / (*box)[3];
    if (std::fabs(sx - sy) > 1e-5f * sx || sx > sy) {
        return std::nullopt;
    }
    plan.bytes_ = bytes;
    plan.rootBegin_ = root->begin;
    plan.rootEnd_ = root->end;
    plan.rootWidth_ = *width;
    plan.rootHeight_ = *height;
    plan.viewX_ = (*box)[0];
    plan.viewY_ = (*box)[1];
    plan.viewW_ = (*box)[2];
    plan.viewH_ = (*box)[3];
    // The size the sprite cache draws at: the drawing fitted inside w x h with its aspect kept;
    // when that leaves it short of w or h by more than a pixel, scaled to cover w x h instead.
    // Bands are drawn asked for the picture's width alone, so that the reader's scale is the
    // very same float as for the whole picture: a picture whose scale comes from its height
    // alone is drawn whole.
    const float byWidth = static_cast<float>(w) / plan.rootWidth_;
    const float byHeight = static_cast<float>(h) / plan.rootHeight_;
    float scale = std::min(byWidth, byHeight);
    int outW = static_cast<int>(std::ceil(plan.rootWidth_ * scale));
    int outH = static_cast<int>(std::ceil(plan.rootHeight_ * scale));
    if (outW < w - 1 || outH < h - 1) {
        scale = outH < h - 1 ? byHeight : byWidth;
        outW = static_cast<int>(std::ceil(plan.rootWidth_ * scale));
        outH = static_cast<int>(std::ceil(plan.rootHeight_ * scale));
    }
    if (scale != byWidth) {
        return std::nullopt;
    }
    plan.askWidth_ = w;
    if (outW < 1 || outH < 1) {
        return std::nullopt;
    }
    plan.scale_ = scale;
    plan.width_ = outW;
    plan.height_ = outH;
    // Bands of equal height (within a row), so that no thin last band costs a whole parse for a
    // few rows; at least 16 rows a band.
    const std::int64_t pixels = std::int64_t{outW} * outH;
    const int count = static_cast<int>(std::clamp<std::int64_t>(
        (pixels + bandPixels - 1) / bandPixels, 1, std::max(1, outH / 16)));
    for (int i = 0, first = 0; i < count; ++i) {
        const int rows = outH / count + (i < outH % count ? 1 : 0);
        plan.bands_.push_back(SvgBand{first, rows});
        first += rows;
    }
    return plan;
}

SvgBand SvgBandPlan::drawnRows(const SvgBand& band) const {
    // The reader gives a clear pixel the colour of the drawn pixels beside it, so that the
    // picture scales without dark fringes: a row either side lets it see its neighbours as it
    // does in the whole picture.
    const int first = std::max(0, band.first - 1);
    const int end = std::min(height_, band.first + band.count + 1);
    return SvgBand{first, end - first};
}

std::string SvgBandPlan::bandText(const SvgBand& shown) const {
    // The band's rows in the root's own units, and then in the viewBox's.
    const SvgBand band = drawnRows(shown);
    const float bandHeight = static_cast<float>(band.count) / scale_;
    const float unitsPerPixel = viewH_ / rootHeight_;
    const float top = viewY_ + static_cast<float>(band.first) / scale_ * unitsPerPixel;
    std::string text;
    text.reserve(bytes_.size() + 64);
    text.append(bytes_, 0, rootBegin_);
    text += "<svg" + rootRest_ + " width=\"" + number(rootWidth_) + "\" height=\"" +
            number(bandHeight) + "\" viewBox=\"" + number(viewX_) + " " + number(top) + " " +
            number(viewW_) + " " + number(bandHeight * unitsPerPixel) +
            "\" preserveAspectRatio=\"none\">";
    text.append(bytes_, rootEnd_, std::string::npos);
    return text;
}

SDL_Surface* SvgBandPlan::drawBand(const std::string& text, const SvgBand& shown) const {
    const SvgBand band = drawnRows(shown);
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) {
        return nullptr;
    }
    // Sized by width only: the reader's scale is then the whole picture's.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, askWidth_, 0);
    SDL_RWclose(rw);
    if (s && (s->w < width_ || s->h < band.count || s->format->BytesPerPixel != 4)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

} // namespace engine
