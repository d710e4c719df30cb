// An SVG sprite file parsed once and drawn at one size, whole or a band of rows at a time, by one
// thread or by several at once: the parse is a small part of a drawing, but a band drawn from the
// file's text parsed the whole file again. Drawn as SDL_image draws the file asked for the same
// size, to the pixel.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct NSVGimage;
struct SDL_Surface;

namespace engine {

class SvgPicture {
  public:
    // The picture of an SVG file's bytes drawn to fit askW x askH with its aspect kept, as
    // IMG_LoadSizedSVG_RW sizes it (0 for a side: sized by the other side alone); null and the
    // reader's reason when it cannot read the file. The bytes are not checked here: the sprite
    // pipeline's guard and budgets come first (readSvgPicture in SpriteRaster.h).
    static std::shared_ptr<const SvgPicture> parse(std::string_view bytes, int askW, int askH,
                                                   std::string& error);
    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    // The size of the whole picture in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    // Rows first .. first + count - 1 of the picture (within it), as an RGBA32 surface of width()
    // x count; null when there is no memory for it.
    SDL_Surface* drawRows(int first, int count) const;

    // The whole picture.
    SDL_Surface* drawWhole() const { return drawRows(0, height_); }

  private:
    SvgPicture() = default;

    NSVGimage* image_ = nullptr; // only read while drawing, so threads may share it
    float scale_ = 1;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
