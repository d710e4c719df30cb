// How far a number of an SVG attribute reaches, as SDL_image's reader scans one: a sign,
// digits, a fraction and an exponent, never the "e" of a following "em" or "ex". Shared by the
// guard (SvgGuard.cpp) and the work tally (SvgWork.cpp), which each decide what to make of it.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

struct SvgNumberExtent {
    std::size_t length = 0; // characters the number takes from the front of the text
    std::size_t digits = 0; // digits before the exponent (0: no number at all)
};

// The number at the very front of `s` (no spaces are skipped).
inline SvgNumberExtent svgNumberExtent(std::string_view s) {
    SvgNumberExtent extent;
    std::size_t& i = extent.length;
    const auto digits = [&] {
        std::size_t n = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            ++n;
        }
        return n;
    };
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        ++i;
    }
    extent.digits = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        extent.digits += digits();
    }
    const bool unitFollows = i + 1 < s.size() && (s[i + 1] == 'm' || s[i + 1] == 'x');
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E') && !unitFollows) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
            ++i;
        }
        digits();
    }
    return extent;
}

} // namespace engine
