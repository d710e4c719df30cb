/*
 * Decides from sizes and estimated work whether a sprite may be read and rasterised. The three
 * problem functions answer with none when the figure is within its limit, the limit itself
 * included, and otherwise with the text of the refusal. They are fed by figures that need no
 * decoding: svgWork's estimate and the size in a PNG's header.
 */
#include "platform/raster/SpriteBudget.h"

#include "platform/core/ContentFile.h"

namespace engine {

namespace {

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the unsigned cast a byte of 0x80 or more could sign-extend and overwrite the
        // higher bytes. The bytes 00 00 04 92 give 1170.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

} // namespace

std::optional<std::string> rasterSizeProblem(std::int64_t w, std::int64_t h) {
    // The sides are tested first, so for positive sizes the product is at most 4096 * 4096 and
    // cannot overflow.
    if (w <= kLargestSpriteSide && h <= kLargestSpriteSide && w * h <= kLargestSpritePixels) {
        return std::nullopt;
    }
    return "a " + std::to_string(w) + " x " + std::to_string(h) +
           " raster is past the largest sprite raster (" + std::to_string(kLargestSpriteSide) +
           " pixels a side, " + std::to_string(kLargestSpritePixels / (1024 * 1024)) +
           " Mi pixels)";
}

std::optional<std::string> spriteFileSizeProblem(std::size_t bytes) {
    if (bytes <= kLargestSpriteFile) {
        return std::nullopt;
    }
    return "larger than the largest sprite file (" + byteSizeText(kLargestSpriteFile) + ")";
}

double svgWork(const SvgWork& work, double drawingWidth, std::int64_t rasterW,
               std::int64_t rasterH) {
    constexpr double kClearsPerFill = 16;
    constexpr double kSamplesPerRow = 5;
    constexpr double kOutlinesPerPath = 3;
    const double scale = static_cast<double>(rasterW) / drawingWidth;
    const double pixels = static_cast<double>(rasterW) * static_cast<double>(rasterH);
    // Areas grow with the square of the scale, outlines only in proportion, and the segment count
    // not at all: at scale 2, fills are four times the drawing's covered area.
    const double fills = work.coveredArea * scale * scale;
    const double clears = static_cast<double>(work.shapes) * pixels / kClearsPerFill;
    const double edges =
        kOutlinesPerPath * (kSamplesPerRow * work.outlineRise * scale + work.outlineLength * scale +
                            static_cast<double>(work.segments));
    return fills + clears + edges;
}

std::optional<std::string> svgWorkProblem(double work, std::int64_t w, std::int64_t h) {
    if (work <= kMostSvgWork) {
        return std::nullopt;
    }
    // Millions, whole: the figure is a bound, and more digits would suggest otherwise.
    const auto millions = [](double v) {
        // An infinite or NaN work takes the worded branch, as casting it to an integer would be
        // undefined.
        return v < 1e15 ? std::to_string(static_cast<long long>(v / 1e6 + 0.5)) + " M"
                        : std::string("over a billion M");
    };
    return "rasterising it at " + std::to_string(w) + " x " + std::to_string(h) + " would take " +
           millions(work) + " pixel fills, past the most for a sprite (" + millions(kMostSvgWork) +
           ")";
}

std::optional<std::pair<std::int64_t, std::int64_t>> pngHeaderSize(std::string_view bytes) {
    // The 8-byte signature, then the IHDR chunk: length (13), type, width, height.
    constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    // The length test comes first: it keeps both substr calls and the reads of bytes 16 to 23 in
    // range.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return std::pair<std::int64_t, std::int64_t>{bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
}

} // namespace engine
