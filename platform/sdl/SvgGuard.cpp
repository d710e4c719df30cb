// Index:
//   scanner   - tags and attributes, as SDL_image's SVG reader splits them
//   sizes     - width, height and viewBox to pixels
//   gradients - colour stops per gradient, following xlink:href like the reader
//   guardSvg  - one pass over the tags
#include "platform/sdl/SvgGuard.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace engine {

namespace {

// ---- scanner --------------------------------------------------------------------------------

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct Attribute {
    std::string_view name;
    std::string_view value;
};

struct Tag {
    std::string_view name;
    bool start = false; // <name ...> or <name .../>
    bool end = false;   // </name> or <name .../>
    std::vector<Attribute> attributes;
};

// The reader keeps at most this many attributes of a tag (its limit of 256 strings, less 3).
constexpr std::size_t kMostAttributes = 126;

// One tag's text (between '<' and '>'); none for <?...> and <!...>, which the reader skips.
std::optional<Tag> readTag(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isSpace(s[i])) {
        ++i;
    }
    Tag tag;
    if (i < s.size() && s[i] == '/') {
        ++i;
        tag.end = true;
    } else {
        tag.start = true;
    }
    if (i >= s.size() || s[i] == '?' || s[i] == '!') {
        return std::nullopt;
    }
    const std::size_t nameStart = i;
    while (i < s.size() && !isSpace(s[i])) {
        ++i;
    }
    tag.name = s.substr(nameStart, i - nameStart);
    if (i < s.size()) {
        ++i; // the reader ends the name where it stands
    }
    while (tag.start && !tag.end && i < s.size() && tag.attributes.size() < kMostAttributes) {
        while (i < s.size() && isSpace(s[i])) {
            ++i;
        }
        if (i >= s.size()) {
            break;
        }
        if (s[i] == '/') {
            tag.end = true;
            break;
        }
        const std::size_t attrStart = i;
        while (i < s.size() && !isSpace(s[i]) && s[i] != '=') {
            ++i;
        }
        const std::string_view name = s.substr(attrStart, i - attrStart);
        if (i < s.size()) {
            ++i;
        }
        while (i < s.size() && s[i] != '"' && s[i] != '\'') {
            ++i;
        }
        if (i >= s.size()) {
            break;
        }
        const char quote = s[i++];
        const std::size_t valueStart = i;
        while (i < s.size() && s[i] != quote) {
            ++i;
        }
        tag.attributes.push_back({name, s.substr(valueStart, i - valueStart)});
        if (i < s.size()) {
            ++i;
        }
    }
    return tag;
}

// The value of the last attribute of that name (the reader lets a later one win).
std::optional<std::string_view> attribute(const Tag& tag, std::string_view name) {
    std::optional<std::string_view> value;
    for (const Attribute& a : tag.attributes) {
        if (a.name == name) {
            value = a.value;
        }
    }
    return value;
}

// ---- sizes ----------------------------------------------------------------------------------

// A number with an optional unit, in pixels at 96 dpi; none for what the guard does not read
// exactly as the reader does (spaces, %, em, ex, trailing text).
std::optional<double> pixels(std::string_view text) {
    const std::string owned(text);
    char* end = nullptr;
    if (owned.empty() || isSpace(owned.front())) {
        return std::nullopt;
    }
    const double number = std::strtod(owned.c_str(), &end);
    const std::string unit(end);
    static const std::map<std::string, double> kPixelsPer = {
        {"", 1.0},         {"px", 1.0},         {"pt", 96.0 / 72.0}, {"pc", 96.0 / 6.0},
        {"mm", 96 / 25.4}, {"cm", 96.0 / 2.54}, {"in", 96.0}};
    const auto scale = kPixelsPer.find(unit);
    if (end == owned.c_str() || scale == kPixelsPer.end() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number * scale->second;
}

// The width and height of a viewBox ("0 0 720 1280"); none unless four numbers.
std::optional<std::pair<double, double>> viewBoxSize(std::string_view text) {
    const std::string owned(text);
    const char* at = owned.c_str();
    double numbers[4] = {};
    for (double& n : numbers) {
        while (*at == ',' || *at == '%' || isSpace(*at)) {
            ++at;
        }
        char* end = nullptr;
        n = std::strtod(at, &end);
        if (end == at || !std::isfinite(n)) {
            return std::nullopt;
        }
        at = end;
    }
    return std::pair{numbers[2], numbers[3]};
}

// The drawing's size as the reader takes it: the width and height attributes, where one is
// missing or zero the viewBox's.
std::optional<std::string> readSize(const Tag& svg, SvgFacts& facts) {
    std::optional<std::pair<double, double>> box;
    if (auto viewBox = attribute(svg, "viewBox")) {
        box = viewBoxSize(*viewBox);
    }
    const std::pair<std::string_view, double*> sides[] = {{"width", &facts.width},
                                                          {"height", &facts.height}};
    for (std::size_t i = 0; i < 2; ++i) {
        auto [name, side] = sides[i];
        *side = 0;
        if (auto written = attribute(svg, name)) {
            const auto value = pixels(*written);
            if (!value) {
                return "its " + std::string(name) + " is not a number of px, pt, pc, mm, cm or in";
            }
            *side = *value;
        }
        if (*side == 0 && box) {
            *side = i == 0 ? box->first : box->second;
        }
        if (!(*side > 0) || *side > 1e9) {
            return "it has no positive " + std::string(name) + " (attribute or viewBox)";
        }
    }
    return std::nullopt;
}

// ---- gradients ------------------------------------------------------------------------------

struct Gradient {
    std::string id;
    std::string href; // the id after '#', "" when none
    std::size_t stops = 0;
};

// The stops a gradient is drawn with: its own, or when it has none those of the first gradient
// along its xlink:href chain that has some (the reader follows at most 33 links).
std::size_t effectiveStops(const std::vector<Gradient>& gradients, const Gradient& g) {
    // The reader finds the most recently defined gradient of an id.
    auto find = [&](const std::string& id) -> const Gradient* {
        for (auto it = gradients.rbegin(); it != gradients.rend(); ++it) {
            if (it->id == id) {
                return &*it;
            }
        }
        return nullptr;
    };
    if (g.stops > 0) {
        return g.stops;
    }
    const Gradient* ref = find(g.href);
    for (int links = 0; ref && links <= 33; ++links) {
        if (ref->stops > 0) {
            return ref->stops;
        }
        const Gradient* next = find(ref->href);
        if (next == ref) {
            break;
        }
        ref = next;
    }
    return 0;
}

std::string_view withoutSlash(std::string_view name) {
    return name.ends_with('/') ? name.substr(0, name.size() - 1) : name;
}

bool isShape(std::string_view name) {
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" ||
           name == "line" || name == "polyline" || name == "polygon";
}

} // namespace

// ---- guardSvg -------------------------------------------------------------------------------

std::optional<std::string> guardSvg(std::string_view text, SvgFacts& facts) {
    facts = SvgFacts{};
    // The reader reads a C string: nothing after a NUL exists for it.
    text = text.substr(0, text.find('\0'));
    std::vector<Gradient> gradients;
    std::size_t svgElements = 0;
    std::optional<std::string> sizeProblem;
    for (std::size_t open = text.find('<'); open != std::string_view::npos;) {
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {
            break; // the reader drops an unfinished last tag
        }
        const auto tag = readTag(text.substr(open + 1, close - open - 1));
        open = text.find('<', close + 1);
        if (!tag || !tag->start) {
            continue;
        }
        if (tag->name == "svg") {
            if (++svgElements == 1) {
                sizeProblem = readSize(*tag, facts);
            }
        } else if (tag->name == "linearGradient" || tag->name == "radialGradient") {
            Gradient g;
            g.id = std::string(attribute(*tag, "id").value_or(""));
            const std::string_view href = attribute(*tag, "xlink:href").value_or("");
            g.href = std::string(href.empty() ? href : href.substr(1));
            gradients.push_back(std::move(g));
        } else if (tag->name == "stop") {
            // A stop belongs to the gradient begun last, wherever it stands.
            if (!gradients.empty()) {
                ++gradients.back().stops;
            }
        } else if (isShape(withoutSlash(tag->name))) {
            // The reader takes "<rect/>" for an element named "rect/" and draws nothing; it
            // is counted all the same, so that the count is never short.
            ++facts.shapes;
        }
    }
    if (svgElements == 0) {
        return "not an SVG file (no <svg> element)";
    }
    if (svgElements > 1) {
        return "more than one <svg> element";
    }
    if (sizeProblem) {
        return sizeProblem;
    }
    for (const Gradient& g : gradients) {
        if (effectiveStops(gradients, g) < 2) {
            return "gradient \"" + g.id + "\" has fewer than two colour stops";
        }
    }
    return std::nullopt;
}

} // namespace engine
