// nanosvg's implementation, built as SDL2_image 2.6 builds it in IMG_svg.c: SDL's C library
// calls in place of the C runtime's (its qsort orders equal edges as SDL_image's does) and every
// function static, so that the pictures match SDL_image's and no symbol clashes with its copy.
#include "platform/raster/NanoSvg.h"

#include <SDL_stdinc.h>
#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <vector>

#define free SDL_free
#define malloc SDL_malloc
#undef memcpy
#define memcpy SDL_memcpy
#undef memset
#define memset SDL_memset
#define qsort SDL_qsort
#define realloc SDL_realloc
#define sscanf SDL_sscanf
#undef strchr
#define strchr SDL_strchr
#undef strcmp
#define strcmp SDL_strcmp
#undef strncmp
#define strncmp SDL_strncmp
#undef strncpy
#define strncpy SDL_strlcpy
#define strlen SDL_strlen
#define strstr SDL_strstr
#define strtol SDL_strtol
#define strtoll SDL_strtoll
#define acosf SDL_acosf
#define atan2f SDL_atan2f
#define cosf SDL_cosf
#define ceilf SDL_ceilf
#define fabs SDL_fabs
#define fabsf SDL_fabsf
#define floorf SDL_floorf
#define fmodf SDL_fmodf
#define pow SDL_pow
#define sinf SDL_sinf
#define sqrt SDL_sqrt
#define sqrtf SDL_sqrtf
#define tanf SDL_tanf
#define roundf SDL_roundf
#undef HAVE_STDIO_H

#define NSVG_EXPORT static
#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"

namespace engine::nanosvg {

NSVGimage* parse(char* text) {
    NSVGimage* image = nsvgParse(text, "px", 96.0f);
    if (image && (image->width <= 0.0f || image->height <= 0.0f)) {
        nsvgDelete(image);
        return nullptr;
    }
    return image;
}

float width(const NSVGimage* image) {
    return image->width;
}

float height(const NSVGimage* image) {
    return image->height;
}

bool draw(NSVGimage* image, float scale, int firstRow, unsigned char* pixels, int w, int h,
          int stride) {
    // A rasteriser of its own for each call: it holds the edges and scanline of one drawing.
    NSVGrasterizer* rasterizer = nsvgCreateRasterizer();
    if (!rasterizer) {
        return false;
    }
    // Only the shapes that reach the rows drawn: the rasteriser flattens and sorts the outline
    // of every shape it is given, and a band of a background is reached by a few of its shapes.
    // Copies of them (their paths and paints shared, only read) are linked into a picture of
    // their own, so that threads drawing other bands of the same picture are not disturbed. A
    // stroke reaches past the shape's bounds by half its width, a mitred corner by up to the
    // miter limit times that; a pixel more either way for the antialiasing.
    std::vector<NSVGshape> reaching;
    for (const NSVGshape* shape = image->shapes; shape != nullptr; shape = shape->next) {
        const float stroke = shape->stroke.type != NSVG_PAINT_NONE
                                 ? 0.5f * shape->strokeWidth * std::max(1.0f, shape->miterLimit)
                                 : 0.0f;
        const float reach = stroke * scale + 2.0f;
        const float top = shape->bounds[1] * scale - static_cast<float>(firstRow) - reach;
        const float bottom = shape->bounds[3] * scale - static_cast<float>(firstRow) + reach;
        if (bottom >= 0.0f && top <= static_cast<float>(h)) {
            reaching.push_back(*shape);
        }
    }
    for (std::size_t i = 0; i < reaching.size(); ++i) {
        reaching[i].next = i + 1 < reaching.size() ? &reaching[i + 1] : nullptr;
    }
    NSVGimage rows = *image;
    rows.shapes = reaching.empty() ? nullptr : reaching.data();
    nsvgRasterize(rasterizer, &rows, 0.0f, -static_cast<float>(firstRow), scale, pixels, w, h,
                  stride);
    nsvgDeleteRasterizer(rasterizer);
    return true;
}

void release(NSVGimage* image) {
    nsvgDelete(image);
}

} // namespace engine::nanosvg
