// Readers for the values that subcommands take on the command line.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace app {

// The largest window or picture side a command takes, in pixels.
inline constexpr int kLargestSide = 8192;

// A whole number from `least` to `most` that is all of `text`.
template <class T> bool parseWhole(std::string_view text, T least, T most, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= least && out <= most;
}

// "720x1280": a size in pixels, each side from 1 to kLargestSide.
inline bool parseSize(const std::string& text, int& w, int& h) {
    const std::size_t x = text.find('x');
    return x != std::string::npos &&
           parseWhole(std::string_view(text).substr(0, x), 1, kLargestSide, w) &&
           parseWhole(std::string_view(text).substr(x + 1), 1, kLargestSide, h);
}

// parseSize for a --size option; on a bad size, says what it takes in one line.
inline bool readSizeOption(const std::string& text, int& w, int& h) {
    if (parseSize(text, w, h)) {
        return true;
    }
    std::fprintf(stderr, "wardrobe: --size takes WxH, each from 1 to %d\n", kLargestSide);
    return false;
}

} // namespace app
