#include "platform/raster/SvgPicture.h"

#include "platform/raster/NanoSvg.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<const SvgPicture> SvgPicture::parse(std::string_view bytes, int askW, int askH,
                                                    std::string& error) {
    // The reader writes into the text it parses.
    std::string text(bytes);
    NSVGimage* image = nanosvg::parse(text.data());
    if (!image) {
        error = "Couldn't parse SVG image";
        return nullptr;
    }
    std::shared_ptr<SvgPicture> picture(new SvgPicture());
    picture->image_ = image;
    // In float, as SDL_image works it out, so that the sizes and the scale are its very own.
    const float w = nanosvg::width(image);
    const float h = nanosvg::height(image);
    float scale = 1.0f;
    if (askW > 0 && askH > 0) {
        scale = std::min(static_cast<float>(askW) / w, static_cast<float>(askH) / h);
    } else if (askW > 0) {
        scale = static_cast<float>(askW) / w;
    } else if (askH > 0) {
        scale = static_cast<float>(askH) / h;
    }
    picture->scale_ = scale;
    const float outW = std::ceil(w * scale);
    const float outH = std::ceil(h * scale);
    // The guard keeps shipped and hostile files far inside these; a file read without it is
    // refused here rather than overflow an int.
    if (!(outW >= 1.0f && outH >= 1.0f && outW <= 65536.0f && outH <= 65536.0f)) {
        error = "the picture has no size it can be drawn at";
        return nullptr;
    }
    picture->width_ = static_cast<int>(outW);
    picture->height_ = static_cast<int>(outH);
    return picture;
}

SvgPicture::~SvgPicture() {
    nanosvg::release(image_);
}

SDL_Surface* SvgPicture::drawRows(int first, int count) const {
    first = std::clamp(first, 0, height_);
    count = std::clamp(count, 0, height_ - first);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, width_, std::max(1, count), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        return nullptr;
    }
    if (count > 0 && !nanosvg::draw(image_, scale_, first, static_cast<unsigned char*>(s->pixels),
                                    width_, count, s->pitch)) {
        SDL_FreeSurface(s);
        SDL_SetError("Couldn't create SVG rasterizer");
        return nullptr;
    }
    return s;
}

} // namespace engine
