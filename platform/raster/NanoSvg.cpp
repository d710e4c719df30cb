// nanosvg's implementation, built as SDL2_image 2.6 builds it in IMG_svg.c: SDL's C library
// calls in place of the C runtime's (its qsort orders equal edges as SDL_image's does) and every
// function static, so that the pictures match SDL_image's and no symbol clashes with its copy.
#include "platform/raster/NanoSvg.h"

#include <SDL_stdinc.h>
#include <cfloat>
#include <cstdio>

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
    nsvgRasterize(rasterizer, image, 0.0f, -static_cast<float>(firstRow), scale, pixels, w, h,
                  stride);
    nsvgDeleteRasterizer(rasterizer);
    return true;
}

void release(NSVGimage* image) {
    nsvgDelete(image);
}

} // namespace engine::nanosvg
