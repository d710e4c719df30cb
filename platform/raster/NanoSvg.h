// nanosvg, the SVG reader inside SDL2_image, called directly (scripts/setup fetches its headers):
// a file parsed once can then be drawn a few rows at a time, where SDL_image's IMG_LoadSizedSVG_RW
// parses the whole file again for every call. The functions are built in NanoSvg.cpp the way
// SDL_image builds them, so a picture comes out as SDL_image drew it.
#pragma once

struct NSVGimage;

namespace engine::nanosvg {

// Parses NUL-terminated SVG text (the reader writes into it) in pixels at 96 DPI, as SDL_image
// does; null when the reader fails or the picture has no size.
NSVGimage* parse(char* text);

// The picture's size in its own pixels (at scale 1).
float width(const NSVGimage* image);
float height(const NSVGimage* image);

// Draws the picture at `scale` shifted up by `firstRow` rows into h rows of w RGBA pixels (the
// bytes R, G, B, A, not premultiplied) at `pixels`, `stride` bytes a row; false when the
// rasteriser cannot be made. Several threads may draw one picture at once.
bool draw(NSVGimage* image, float scale, int firstRow, unsigned char* pixels, int w, int h,
          int stride);

// Frees a parsed picture.
void release(NSVGimage* image);

} // namespace engine::nanosvg
