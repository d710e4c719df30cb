#include "platform/sdl/SvgBands.h"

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

// The root element "<svg ...>" of the file: its position and its attributes in order.
struct RootElement {
    std::size_t begin = 0;
    std::size_t end = 0; // one past its '>'
    std::vector<std::pair<std::string, std::string>> attributes;
};

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::optional<RootElement> findRoot(const std::string& text) {
    RootElement root;
    std::size_t at = 0;
    for (;;) {
        at = text.find("<svg", at);
        if (at == std::string::npos || at + 4 >= text.size()) {
            return std::nullopt;
        }
        if (isSpace(text[at + 4])) {
            break;
        }
        at += 4;
    }
    root.begin = at;
    std::size_t i = at + 4;
    for (;;) {
        while (i < text.size() && isSpace(text[i])) {
            ++i;
        }
        if (i >= text.size()) {
            return std::nullopt;
        }
        if (text[i] == '>' || (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>')) {
            root.end = text.find('>', i) + 1;
            return root;
        }
        const std::size_t nameBegin = i;
        while (i < text.size() && text[i] != '=' && !isSpace(text[i]) && text[i] != '>') {
            ++i;
        }
        std::string name = text.substr(nameBegin, i - nameBegin);
        while (i < text.size() && isSpace(text[i])) {
            ++i;
        }
        if (i >= text.size() || text[i] != '=') {
            return std::nullopt;
        }
        ++i;
        while (i < text.size() && isSpace(text[i])) {
            ++i;
        }
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) {
            return std::nullopt;
        }
        const char quote = text[i++];
        const std::size_t close = text.find(quote, i);
        if (close == std::string::npos) {
            return std::nullopt;
        }
        root.attributes.emplace_back(std::move(name), text.substr(i, close - i));
        i = close + 1;
    }
}

// A length in plain pixels ("720" or "720px"); empty for any other unit or text.
std::optional<float> pixels(const std::string& value) {
    const char* start = value.c_str();
    char* stop = nullptr;
    const float number = std::strtof(start, &stop);
    if (stop == start || !(number > 0) || !std::isfinite(number)) {
        return std::nullopt;
    }
    const std::string rest(stop);
    if (!rest.empty() && rest != "px") {
        return std::nullopt;
    }
    return number;
}

// The four numbers of a viewBox, separated by spaces or commas.
std::optional<std::vector<float>> viewBox(const std::string& value) {
    std::vector<float> numbers;
    const char* p = value.c_str();
    while (*p != '\0') {
        while (*p != '\0' && (isSpace(*p) || *p == ',')) {
            ++p;
        }
        if (*p == '\0') {
            break;
        }
        char* stop = nullptr;
        const float number = std::strtof(p, &stop);
        if (stop == p || !std::isfinite(number)) {
            return std::nullopt;
        }
        numbers.push_back(number);
        p = stop;
    }
    if (numbers.size() != 4 || !(numbers[2] > 0) || !(numbers[3] > 0)) {
        return std::nullopt;
    }
    return numbers;
}

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

} // namespace

std::optional<SvgBandPlan> SvgBandPlan::make(const std::string& bytes, int w, int h,
                                             int bandPixels) {
    const std::optional<RootElement> root = findRoot(bytes);
    if (!root) {
        return std::nullopt;
    }
    SvgBandPlan plan;
    std::optional<float> width, height;
    std::optional<std::vector<float>> box;
    for (const auto& [name, value] : root->attributes) {
        if (name == "width") {
            width = pixels(value);
        } else if (name == "height") {
            height = pixels(value);
        } else if (name == "viewBox") {
            box = viewBox(value);
        } else if (name == "preserveAspectRatio") {
            return std::nullopt; // its alignment would place each band differently
        } else {
            plan.rootRest_ += " " + name + "=\"" + value + "\"";
        }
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
