// Index:
//   scanner   - tags and attributes, as SDL_image's SVG reader splits them
//   sizes     - width, height and viewBox to pixels
//   gradients - colour stops per gradient, following xlink:href like the reader
//   guardSvg  - one pass over the tags
#include "platform/raster/SvgGuard.h"

#include "platform/core/PrintableText.h"
#include "platform/raster/SvgNumber.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <vector>

namespace engine {

namespace {

// Most dashes the guard lets the reader make for one drawing (each is a stroke of its own).
constexpr double kMostDashes = 1e6;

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

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as the reader scans one (sign, digits, fraction, exponent, never "e" of "em" or
// "ex"; no spaces first): how many characters it took, and its value, 0 for none. The reader
// sums digits in a 64-bit integer, so longer numbers than 15 digits are refused (none).
std::optional<std::pair<std::size_t, double>> scanNumber(std::string_view s) {
    const std::size_t i = svgNumberExtent(s).length;
    const std::string number(s.substr(0, i));
    if (number.size() > 15) {
        return std::nullopt;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return std::pair{i, value};
}

// A width or height, in pixels at 96 dpi; none for what the guard does not read exactly as the
// reader does (spaces, %, em, ex, trailing text).
std::optional<double> pixels(std::string_view text) {
    const auto number = scanNumber(text);
    if (!number || number->first == 0) {
        return std::nullopt;
    }
    static const std::map<std::string, double, std::less<>> kPixelsPer = {
        {"", 1.0},         {"px", 1.0},         {"pt", 96.0 / 72.0}, {"pc", 96.0 / 6.0},
        {"mm", 96 / 25.4}, {"cm", 96.0 / 2.54}, {"in", 96.0}};
    const auto scale = kPixelsPer.find(text.substr(number->first));
    if (scale == kPixelsPer.end()) {
        return std::nullopt;
    }
    return number->second * scale->second;
}

// The drawing's size as the reader takes it, going through the <svg> element's attributes in
// order as it does: width and height set the size, a viewBox its four numbers one by one. A
// viewBox that ends before its fourth number ends the reading of the element there, so later
// attributes count for nothing. A side left zero is the viewBox's.
std::optional<std::string> readSize(const Tag& svg, SvgFacts& facts,
                                    std::optional<std::array<double, 4>>& viewBox) {
    double written[2] = {0, 0};
    double box[4] = {0, 0, 0, 0};
    for (const Attribute& a : svg.attributes) {
        if (a.name == "width" || a.name == "height") {
            const auto value = pixels(a.value);
            if (!value) {
                return "its " + std::string(a.name) +
                       " is not a number of px, pt, pc, mm, cm or in";
            }
            written[a.name == "width" ? 0 : 1] = *value;
        } else if (a.name == "viewBox") {
            std::string_view rest = a.value;
            bool ended = false;
            for (int n = 0; n < 4 && !ended; ++n) {
                const auto number = scanNumber(rest);
                if (!number) {
                    return std::string("its viewBox holds a number too long to read");
                }
                box[n] = number->second;
                rest.remove_prefix(number->first);
                while (!rest.empty() &&
                       (isSpace(rest.front()) || rest.front() == '%' || rest.front() == ',')) {
                    rest.remove_prefix(1);
                }
                ended = rest.empty() && n < 3;
            }
            if (ended) {
                break;
            }
            viewBox = std::array<double, 4>{box[0], box[1], box[2], box[3]};
        }
    }
    facts.width = written[0] != 0 ? written[0] : box[2];
    facts.height = written[1] != 0 ? written[1] : box[3];
    for (const auto& [name, side] : {std::pair{"width", facts.width}, {"height", facts.height}}) {
        if (!(side > 0) || side > 1e9) {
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

// ---- numbers --------------------------------------------------------------------------------

// Largest size of a number in an attribute, and of its exponent. The reader keeps coordinates
// in float and scales them by its transforms: 1e38 overflows, and "0e382" (0 times an exponent
// that overflows) is not a number, which the rasteriser then turns into an index far out of a
// table (fuzz_sprite found it crashing in a gradient).
constexpr double kLargestNumber = 1e9;
constexpr long kLargestExponent = 30;

// Why some number of an attribute value is past those limits, or none. Colours ("#1e5000") and
// words are skipped; digits after a letter ("M10" in a path) are numbers, as for the reader.
std::optional<std::string> numberProblem(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size()) {
        const char c = value[i];
        if (c == '#') {
            // A colour or a reference: letters and digits up to the next other character.
            for (++i; i < value.size() && std::isalnum(static_cast<unsigned char>(value[i]));) {
                ++i;
            }
            continue;
        }
        if (!(c == '-' || c == '+' || c == '.' || isDigit(c))) {
            ++i;
            continue;
        }
        const auto number = scanNumber(value.substr(i));
        if (!number) {
            return std::string("a number of more than 15 characters");
        }
        const std::string_view written = value.substr(i, std::max<std::size_t>(1, number->first));
        const std::size_t e = written.find_first_of("eE");
        const long exponent =
            e == std::string_view::npos
                ? 0
                : std::strtol(std::string(written.substr(e + 1)).c_str(), nullptr, 10);
        if (std::fabs(number->second) > kLargestNumber || std::labs(exponent) > kLargestExponent) {
            return "the number " + std::string(written) + ", past " +
                   std::to_string(static_cast<long long>(kLargestNumber)) + " or an exponent of " +
                   std::to_string(kLargestExponent);
        }
        i += written.size();
    }
    return std::nullopt;
}

// ---- transforms -----------------------------------------------------------------------------

// Why a transform list would make the reader compute with values it never set, or none. For
// each transform named (anywhere in the value, as the reader looks) it takes the numbers between
// the next '(' and ')' and reads as many as the transform needs without checking how many there
// were: "rotate()" or "matrix(1 0 0)" uses memory never written.
std::optional<std::string> transformProblem(std::string_view value) {
    struct Needs {
        std::string_view name;
        std::size_t fewest;
        bool notTwo; // rotate takes an angle, or an angle and a centre, but not two numbers
    };
    static const Needs kTransforms[] = {{"matrix", 6, false}, {"translate", 1, false},
                                        {"scale", 1, false},  {"rotate", 1, true},
                                        {"skewX", 1, false},  {"skewY", 1, false}};
    for (std::size_t at = 0; at < value.size(); ++at) {
        for (const Needs& t : kTransforms) {
            if (value.substr(at, t.name.size()) != t.name) {
                continue;
            }
            const std::size_t open = value.find('(', at);
            const std::size_t close = open == std::string_view::npos ? open : value.find(')', open);
            std::size_t count = 0;
            if (close != std::string_view::npos) {
                for (std::string_view args = value.substr(open, close - open); !args.empty();) {
                    const char c = args.front();
                    if (c == '-' || c == '+' || c == '.' || isDigit(c)) {
                        const auto number = scanNumber(args);
                        ++count;
                        args.remove_prefix(number ? std::max<std::size_t>(1, number->first) : 1);
                    } else {
                        args.remove_prefix(1);
                    }
                }
            }
            if (count < t.fewest || (t.notTwo && count == 2)) {
                return "a " + std::string(t.name) + " transform with " + std::to_string(count) +
                       " numbers";
            }
        }
    }
    return std::nullopt;
}

// ---- dashes ---------------------------------------------------------------------------------

// The sum of the sizes of the numbers in a value ("M10,20 L-5 3" is 38); none for a number too
// long to read.
std::optional<double> sumOfNumbers(std::string_view value) {
    double sum = 0;
    while (!value.empty()) {
        const auto number = scanNumber(value);
        if (!number) {
            return std::nullopt;
        }
        sum += std::fabs(number->second);
        value.remove_prefix(std::max<std::size_t>(1, number->first));
    }
    return sum;
}

bool isGeometry(std::string_view name) {
    static const std::string_view kNames[] = {"d",  "points", "x",  "y",     "x1",
                                              "y1", "x2",     "y2", "cx",    "cy",
                                              "r",  "rx",     "ry", "width", "height"};
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// The shortest dash period (dash plus gap, summed over the dash array) anywhere in the text, as
// an attribute, in a style or a style sheet; none when nothing is dashed.
std::optional<double> shortestDashPeriod(std::string_view text) {
    constexpr std::string_view kDash = "stroke-dasharray";
    std::optional<double> shortest;
    for (std::size_t at = text.find(kDash); at != std::string_view::npos;
         at = text.find(kDash, at + 1)) {
        std::string_view rest = text.substr(at + kDash.size());
        // ="2 6" or :2 6; the value ends at a quote, ';' or the tag's end.
        while (!rest.empty() &&
               (isSpace(rest.front()) || rest.front() == '=' || rest.front() == ':' ||
                rest.front() == '"' || rest.front() == '\'')) {
            rest.remove_prefix(1);
        }
        const std::size_t end = rest.find_first_of("\"';>}");
        const auto period = sumOfNumbers(rest.substr(0, end));
        const double value = period ? *period : 0;
        if (value > 0 && (!shortest || value < *shortest)) {
            shortest = value;
        }
    }
    return shortest;
}

// The widest stroke width written anywhere in the text, as an attribute, in a style or a style
// sheet; none when none is.
std::optional<double> widestStrokeWidth(std::string_view text) {
    constexpr std::string_view kWidth = "stroke-width";
    std::optional<double> widest;
    for (std::size_t at = text.find(kWidth); at != std::string_view::npos;
         at = text.find(kWidth, at + 1)) {
        std::string_view rest = text.substr(at + kWidth.size());
        while (!rest.empty() &&
               (isSpace(rest.front()) || rest.front() == '=' || rest.front() == ':' ||
                rest.front() == '"' || rest.front() == '\'')) {
            rest.remove_prefix(1);
        }
        const auto number = scanNumber(rest);
        const double value = number ? std::fabs(number->second) : 0;
        widest = std::max(widest.value_or(0), value);
    }
    return widest;
}

std::optional<std::string_view> attributeOf(const void* tag, std::string_view name) {
    return attribute(*static_cast<const Tag*>(tag), name);
}

} // namespace

// ---- guardSvg -------------------------------------------------------------------------------

std::optional<std::string> guardSvg(std::string_view text, SvgFacts& facts) {
    facts = SvgFacts{};
    // The reader reads a C string: nothing after a NUL exists for it.
    text = text.substr(0, text.find('\0'));
    std::vector<Gradient> gradients;
    std::size_t svgElements = 0;
    bool inGradient = false; // between a gradient's start tag and its end tag
    bool inDefs = false;     // between <defs> and </defs>
    double geometry = 0;     // the sizes of every coordinate and length, summed
    std::optional<std::string> sizeProblem;
    std::optional<std::array<double, 4>> viewBox;
    SvgWorkTally work;
    for (std::size_t open = text.find('<'); open != std::string_view::npos;) {
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {
            break; // the reader drops an unfinished last tag
        }
        const auto tag = readTag(text.substr(open + 1, close - open - 1));
        open = text.find('<', close + 1);
        if (!tag) {
            continue;
        }
        if (!tag->start) {
            work.end(tag->name);
            if (tag->name == "linearGradient" || tag->name == "radialGradient") {
                inGradient = false;
            } else if (tag->name == "defs") {
                inDefs = false;
            }
            continue;
        }
        for (const Attribute& a : tag->attributes) {
            if (auto problem = numberProblem(a.value)) {
                return "in " + printable(a.name) + ": " + *problem;
            }
            // A style may set a transform too.
            if (a.name == "transform" || a.name == "gradientTransform" || a.name == "style") {
                if (auto problem = transformProblem(a.value)) {
                    return problem;
                }
            }
            if (isGeometry(a.name)) {
                const auto sum = sumOfNumbers(a.value);
                geometry += sum ? *sum : 1e300;
            }
        }
        if (tag->name == "g") {
            work.start(tag->name, tag->end, &*tag, attributeOf);
        }
        if (tag->name == "defs") {
            inDefs = !tag->end;
        } else if (tag->name == "svg") {
            // The reader reads nothing but gradients inside <defs>: an <svg> there sets no size.
            if (inDefs) {
                continue;
            }
            if (++svgElements == 1) {
                sizeProblem = readSize(*tag, facts, viewBox);
                work.start(tag->name, tag->end, &*tag, attributeOf);
            }
        } else if (tag->name == "linearGradient" || tag->name == "radialGradient") {
            Gradient g;
            g.id = std::string(attribute(*tag, "id").value_or(""));
            const std::string_view href = attribute(*tag, "xlink:href").value_or("");
            g.href = std::string(href.empty() ? href : href.substr(1));
            gradients.push_back(std::move(g));
            inGradient = !tag->end;
        } else if (tag->name == "stop") {
            // The reader gives a stop to the gradient begun last, wherever it stands, but makes
            // a shape's gradient from the stops read so far: a stop after its gradient's end
            // (or a shape among the stops) would leave a shape a one-stop gradient.
            if (!inGradient) {
                return std::string("a <stop> outside its gradient");
            }
            ++gradients.back().stops;
        } else if (isShape(withoutSlash(tag->name))) {
            // The reader takes "<rect/>" for an element named "rect/" and draws nothing; it
            // is counted all the same, so that the count is never short.
            if (inGradient) {
                return "a drawn element inside gradient \"" + printable(gradients.back().id) + "\"";
            }
            ++facts.shapes;
            work.start(tag->name, tag->end, &*tag, attributeOf);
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
    // Each dash of a stroke is a stroke of its own for the reader, however small: a dashed path
    // of huge coordinates made billions. A path is no longer than 7 times the sizes of its
    // numbers summed (arcs included), so the count of dashes is bounded by the file's whole
    // geometry over the shortest dash period (a uniform transform scales both alike).
    if (const auto period = shortestDashPeriod(text)) {
        const double dashes = 7 * geometry / *period;
        if (dashes > kMostDashes) {
            return "its dashed strokes could make " +
                   (dashes < 1e15 ? std::to_string(static_cast<long long>(dashes))
                                  : std::string("more than 10^15")) +
                   " dashes, past " + std::to_string(static_cast<long long>(kMostDashes));
        }
    }
    for (const Gradient& g : gradients) {
        if (effectiveStops(gradients, g) < 2) {
            return "gradient \"" + printable(g.id) + "\" has fewer than two colour stops";
        }
    }
    if (const auto widest = widestStrokeWidth(text)) {
        work.widestStroke(*widest);
    }
    facts.work = work.figures(facts.width, facts.height, viewBox);
    return std::nullopt;
}

} // namespace engine
