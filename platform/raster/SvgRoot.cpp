/*
 * Scans a text for its root tag by hand, without an XML parser, and turns that tag's attributes
 * into a drawing size. The scan yields the tag's span and raw name/value pairs, the lengths are
 * then converted from those, and the size is picked from the lengths. Each step returns an empty
 * optional rather than a guess when it meets something it cannot read. Nothing is kept between
 * calls.
 */
#include "platform/raster/SvgRoot.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// The cast matters because std::isspace is undefined for a negative char, which a byte of UTF-8
// text can be.
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::optional<SvgRootElement> findSvgRoot(std::string_view text) {
    SvgRootElement root;
    std::size_t at = 0;
    for (;;) {
        at = text.find("<svg", at);
        // Stopping when nothing follows the match also keeps the read of text[at + 4] in bounds.
        if (at == std::string::npos || at + 4 >= text.size()) {
            return std::nullopt;
        }
        if (isSpace(text[at + 4])) {
            break;
        }
        // A longer name such as "<svgfoo" is passed over; moving on by 4 keeps find from returning
        // the same match forever.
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
        // A '/' ends the tag only when '>' comes right after it.
        if (text[i] == '>' || (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>')) {
            root.end = text.find('>', i) + 1;
            return root;
        }
        const std::size_t nameBegin = i;
        while (i < text.size() && text[i] != '=' && !isSpace(text[i]) && text[i] != '>') {
            ++i;
        }
        std::string name(text.substr(nameBegin, i - nameBegin));
        while (i < text.size() && isSpace(text[i])) {
            ++i;
        }
        // An attribute without a value makes the whole root unreadable.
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
        // Only the same quote closes a value, so a '>' or the other quote inside it does not end
        // the tag.
        const std::size_t close = text.find(quote, i);
        if (close == std::string::npos) {
            return std::nullopt;
        }
        root.attributes.emplace_back(std::move(name), std::string(text.substr(i, close - i)));
        i = close + 1;
    }
}

// A length in plain pixels ("720" or "720px"); empty for any other unit or text.
std::optional<float> svgPixels(const std::string& value) {
    const char* start = value.c_str();
    char* stop = nullptr;
    const float number = std::strtof(start, &stop);
    // Written as !(number > 0) so that NaN is refused along with zero and negatives.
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
std::optional<std::vector<float>> svgViewBox(const std::string& value) {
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
        // No progress means no number here; without this check the loop would never end.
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

SvgRootLengths svgRootLengths(const SvgRootElement& root) {
    SvgRootLengths lengths;
    for (const auto& [name, value] : root.attributes) {
        if (name == "width") {
            lengths.width = svgPixels(value);
        } else if (name == "height") {
            lengths.height = svgPixels(value);
        } else if (name == "viewBox") {
            // With a repeated attribute the last one counts, even if it reads as empty.
            lengths.viewBox = svgViewBox(value);
        }
    }
    return lengths;
}

std::optional<std::pair<float, float>> svgRootSize(std::string_view text) {
    const std::optional<SvgRootElement> root = findSvgRoot(text);
    if (!root) {
        return std::nullopt;
    }
    const SvgRootLengths lengths = svgRootLengths(*root);
    // Both sides are needed: width="100%" height="50" viewBox="0 0 200 100" gives 200 x 100, and
    // the 50 is dropped.
    if (lengths.width && lengths.height) {
        return std::make_pair(*lengths.width, *lengths.height);
    }
    if (lengths.viewBox) {
        return std::make_pair((*lengths.viewBox)[2], (*lengths.viewBox)[3]);
    }
    return std::nullopt;
}

} // namespace engine
