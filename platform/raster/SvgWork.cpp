// Index:
//   numbers    - numbers and lengths as the reader scans them
//   transforms - transform lists to matrices, composed through groups
//   outlines   - a shape's transformed control points: its box, length and rise
//   shapes     - rect, circle, ellipse, line, polyline, polygon and path
//   figures    - the boxes cut to the view
#include "platform/raster/SvgWork.h"

#include "platform/raster/SvgNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

namespace engine {

namespace {

// ---- numbers --------------------------------------------------------------------------------

bool isSpaceOrComma(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ',';
}

bool startsNumber(char c) {
    return c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9');
}

// The next number of `s` after spaces and commas (sign, digits, fraction, exponent but never
// the "e" of "em" or "ex"), taken off the front; none when `s` does not go on with one.
std::optional<double> takeNumber(std::string_view& s) {
    while (!s.empty() && isSpaceOrComma(s.front())) {
        s.remove_prefix(1);
    }
    const SvgNumberExtent extent = svgNumberExtent(s);
    if (extent.digits == 0) {
        return std::nullopt;
    }
    const std::size_t i = extent.length;
    const double value = std::strtod(std::string(s.substr(0, i)).c_str(), nullptr);
    s.remove_prefix(i);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A coordinate or length attribute in user units: a number and an absolute unit; none for
// what is relative (%, em, ex) or no number at all.
std::optional<double> length(std::optional<std::string_view> text, double absent) {
    if (!text) {
        return absent;
    }
    std::string_view s = *text;
    const auto number = takeNumber(s);
    if (!number) {
        return std::nullopt;
    }
    while (!s.empty() && isSpaceOrComma(s.back())) {
        s.remove_suffix(1);
    }
    static const std::map<std::string, double, std::less<>> kPixelsPer = {
        {"", 1.0},         {"px", 1.0},         {"pt", 96.0 / 72.0}, {"pc", 96.0 / 6.0},
        {"mm", 96 / 25.4}, {"cm", 96.0 / 2.54}, {"in", 96.0}};
    const auto scale = kPixelsPer.find(s);
    if (scale == kPixelsPer.end()) {
        return std::nullopt;
    }
    return *number * scale->second;
}

// ---- outlines -------------------------------------------------------------------------------

struct Point {
    double x, y;
};

// A shape's transformed control points: the box around them, and the polygon's length and rise.
struct Outline {
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -x0, y1 = -x0;
    double length = 0;
    double rise = 0;
    std::size_t segments = 0;
    std::optional<Point> last;

    void extend(Point p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    void moveTo(Point p) {
        extend(p);
        last = p;
    }
    void lineTo(Point p) {
        extend(p);
        if (last) {
            length += std::hypot(p.x - last->x, p.y - last->y);
            rise += std::fabs(p.y - last->y);
        }
        last = p;
    }
    bool empty() const { return !(x0 <= x1); }
};

Point apply(const SvgMatrix& m, Point p) {
    return {m.a * p.x + m.c * p.y + m.e, m.b * p.x + m.d * p.y + m.f};
}

// ---- transforms -----------------------------------------------------------------------------

SvgMatrix times(const SvgMatrix& m, const SvgMatrix& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,       m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
}

double largestScale(const SvgMatrix& m) {
    // The longest a unit vector can become: at most the larger of the two column sums.
    return std::max(std::fabs(m.a) + std::fabs(m.c), std::fabs(m.b) + std::fabs(m.d));
}

// The matrix of a transform list ("translate(10 5) rotate(30)": the last applied first), none
// for one the tally cannot read (the guard has refused those that lack numbers).
std::optional<SvgMatrix> readTransform(std::string_view text) {
    SvgMatrix m;
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
    while (true) {
        while (!text.empty() && isSpaceOrComma(text.front())) {
            text.remove_prefix(1);
        }
        if (text.empty()) {
            return m;
        }
        const std::size_t open = text.find('(');
        const std::size_t close = text.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
            return std::nullopt;
        }
        std::string_view name = text.substr(0, open);
        while (!name.empty() && isSpaceOrComma(name.back())) {
            name.remove_suffix(1);
        }
        std::string_view args = text.substr(open + 1, close - open - 1);
        text.remove_prefix(close + 1);
        std::vector<double> v;
        while (const auto n = takeNumber(args)) {
            v.push_back(*n);
        }
        const auto arg = [&](std::size_t i, double absent) { return i < v.size() ? v[i] : absent; };
        SvgMatrix t;
        if (name == "matrix" && v.size() == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && !v.empty()) {
            t.e = v[0];
            t.f = arg(1, 0);
        } else if (name == "scale" && !v.empty()) {
            t.a = v[0];
            t.d = arg(1, v[0]);
        } else if (name == "rotate" && !v.empty()) {
            const double r = v[0] * kRadiansPerDegree;
            const double cx = arg(1, 0);
            const double cy = arg(2, 0);
            t = {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
            t = times(times(SvgMatrix{1, 0, 0, 1, cx, cy}, t), SvgMatrix{1, 0, 0, 1, -cx, -cy});
        } else if (name == "skewX" && !v.empty()) {
            t.c = std::tan(v[0] * kRadiansPerDegree);
        } else if (name == "skewY" && !v.empty()) {
            t.b = std::tan(v[0] * kRadiansPerDegree);
        } else {
            return std::nullopt;
        }
        m = times(m, t);
    }
}

// ---- shapes ---------------------------------------------------------------------------------

// The box of a path's control points, and its outline, as the reader walks the commands (a
// command's numbers repeat until the next letter; after a moveto they are linetos).
std::optional<Outline> pathOutline(std::string_view d, const SvgMatrix& m) {
    Outline o;
    const auto at = [&](Point p) { return apply(m, p); };
    Point current{0, 0};
    Point start{0, 0};
    Point lastControl{0, 0};
    char previous = 0;
    char command = 0;
    const double scale = largestScale(m);
    while (true) {
        while (!d.empty() && isSpaceOrComma(d.front())) {
            d.remove_prefix(1);
        }
        if (d.empty()) {
            break;
        }
        if (!startsNumber(d.front())) {
            command = d.front();
            d.remove_prefix(1);
            if (command == 'z' || command == 'Z') {
                o.lineTo(at(start));
                ++o.segments;
                current = start;
                previous = command;
                continue;
            }
        }
        static const std::string_view kCommands = "MmLlHhVvCcSsQqTtAa";
        const std::size_t which = kCommands.find(command);
        if (command == 0 || which == std::string_view::npos) {
            return std::nullopt; // numbers before any command, or a letter the reader ignores
        }
        static const int kArguments[] = {2, 2, 2, 2, 1, 1, 1, 1, 6, 6, 4, 4, 4, 4, 2, 2, 7, 7};
        double v[7];
        for (int i = 0; i < kArguments[which]; ++i) {
            const auto n = takeNumber(d);
            if (!n) {
                return std::nullopt;
            }
            v[i] = *n;
        }
        const bool relative = command >= 'a';
        const auto point = [&](int i) {
            return relative ? Point{current.x + v[i], current.y + v[i + 1]} : Point{v[i], v[i + 1]};
        };
        const char upper = static_cast<char>(relative ? command - 'a' + 'A' : command);
        // Curve controls reflect the last one only after a curve of their own kind.
        const bool reflects = (upper == 'S' && (previous == 'C' || previous == 'S')) ||
                              (upper == 'T' && (previous == 'Q' || previous == 'T'));
        const Point reflected =
            reflects ? Point{2 * current.x - lastControl.x, 2 * current.y - lastControl.y}
                     : current;
        Point next = current;
        switch (upper) {
        case 'M':
            next = point(0);
            o.moveTo(at(next));
            start = next;
            command = relative ? 'l' : 'L';
            break;
        case 'L':
        case 'H':
        case 'V':
            next = upper == 'L'   ? point(0)
                   : upper == 'H' ? Point{relative ? current.x + v[0] : v[0], current.y}
                                  : Point{current.x, relative ? current.y + v[0] : v[0]};
            o.lineTo(at(next));
            break;
        case 'C':
            o.lineTo(at(point(0)));
            lastControl = point(2);
            o.lineTo(at(lastControl));
            next = point(4);
            o.lineTo(at(next));
            break;
        case 'S':
            o.lineTo(at(reflected));
            lastControl = point(0);
            o.lineTo(at(lastControl));
            next = point(2);
            o.lineTo(at(next));
            break;
        case 'Q':
            lastControl = point(0);
            o.lineTo(at(lastControl));
            next = point(2);
            o.lineTo(at(next));
            break;
        case 'T':
            lastControl = reflected;
            o.lineTo(at(lastControl));
            next = point(0);
            o.lineTo(at(next));
            break;
        case 'A': {
            // The arc stays within its ellipse, and every point of the ellipse lies within its
            // longer diameter of the arc's start; the reader widens radii too small to reach the
            // end, to half the distance. Around the start, that reach on each side.
            next = point(5);
            const double chord = std::hypot(next.x - current.x, next.y - current.y);
            const double reach = std::max(2 * std::max(std::fabs(v[0]), std::fabs(v[1])), chord);
            for (const Point corner : {Point{current.x - reach, current.y - reach},
                                       Point{current.x + reach, current.y - reach},
                                       Point{current.x - reach, current.y + reach},
                                       Point{current.x + reach, current.y + reach}}) {
                o.extend(at(corner));
            }
            // No longer than half the ellipse's box around, nor rising more.
            o.length += 3.1416 * reach * scale;
            o.rise += 3.1416 * reach * scale;
            o.last = at(next);
            break;
        }
        default:
            break;
        }
        ++o.segments;
        current = next;
        previous = upper;
    }
    return o;
}

// The outline of a shape element, none when the tally cannot follow it.
std::optional<Outline> shapeOutline(std::string_view name, const void* tag,
                                    SvgWorkTally::AttributeOf attribute, const SvgMatrix& m) {
    const auto value = [&](std::string_view n, double absent = 0) {
        return length(attribute(tag, n), absent);
    };
    if (name == "path") {
        return pathOutline(attribute(tag, "d").value_or(""), m);
    }
    std::vector<Point> corners;
    bool closed = true;
    if (name == "rect") {
        const auto x = value("x"), y = value("y"), w = value("width"), h = value("height");
        if (!x || !y || !w || !h) {
            return std::nullopt;
        }
        corners = {{*x, *y}, {*x + *w, *y}, {*x + *w, *y + *h}, {*x, *y + *h}};
    } else if (name == "circle" || name == "ellipse") {
        const auto cx = value("cx"), cy = value("cy");
        const auto rx = name == "circle" ? value("r") : value("rx");
        const auto ry = name == "circle" ? value("r") : value("ry");
        if (!cx || !cy || !rx || !ry) {
            return std::nullopt;
        }
        corners = {{*cx - *rx, *cy - *ry},
                   {*cx + *rx, *cy - *ry},
                   {*cx + *rx, *cy + *ry},
                   {*cx - *rx, *cy + *ry}};
    } else if (name == "line") {
        const auto x1 = value("x1"), y1 = value("y1"), x2 = value("x2"), y2 = value("y2");
        if (!x1 || !y1 || !x2 || !y2) {
            return std::nullopt;
        }
        corners = {{*x1, *y1}, {*x2, *y2}};
        closed = false;
    } else {
        std::string_view points = attribute(tag, "points").value_or("");
        while (true) {
            const auto x = takeNumber(points);
            const auto y = x ? takeNumber(points) : std::nullopt;
            if (!y) {
                break;
            }
            corners.push_back({*x, *y});
        }
        closed = name == "polygon";
    }
    Outline o;
    for (const Point p : corners) {
        o.lineTo(apply(m, p));
        ++o.segments;
    }
    if (closed && !corners.empty()) {
        o.lineTo(apply(m, corners.front()));
    }
    return o;
}

} // namespace

void SvgWorkTally::start(std::string_view name, bool closed, const void* tag,
                         AttributeOf attribute) {
    if (name.ends_with('/')) {
        name.remove_suffix(1);
    }
    const bool group = name == "g";
    const bool shape = name == "path" || name == "rect" || name == "circle" || name == "ellipse" ||
                       name == "line" || name == "polyline" || name == "polygon";
    if (!group && !shape && name != "svg") {
        return;
    }
    // A transform, as an attribute or in a style ("transform:rotate(5)").
    std::optional<std::string_view> transform = attribute(tag, "transform");
    bool unreadable = false;
    if (const auto style = attribute(tag, "style")) {
        const std::size_t at = style->find("transform");
        if (at != std::string_view::npos) {
            std::string_view rest = style->substr(at + 9);
            const std::size_t colon = rest.find(':');
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
            transform = rest.substr(0, rest.find(';'));
        }
    }
    SvgMatrix m = groups_.back();
    if (transform) {
        const auto t = readTransform(*transform);
        unreadable = !t;
        m = t ? times(m, *t) : m;
    }
    if (name == "svg") {
        groups_.back() = m;
        return;
    }
    if (group) {
        if (!closed) {
            groups_.push_back(m);
        }
        return;
    }
    const auto o = unreadable ? std::nullopt : shapeOutline(name, tag, attribute, m);
    if (!o) {
        boxes_.push_back({0, 0, 0, 0, 0, true});
        return;
    }
    length_ += o->length;
    rise_ += o->rise;
    segments_ += o->segments;
    if (o->empty()) {
        boxes_.push_back({0, 0, 0, 0, 0, false});
        return;
    }
    boxes_.push_back({o->x0, o->y0, o->x1, o->y1, largestScale(m), false});
}

void SvgWorkTally::end(std::string_view name) {
    if (name == "g" && groups_.size() > 1) {
        groups_.pop_back();
    }
}

void SvgWorkTally::widestStroke(double width) {
    stroke_ = std::max(stroke_, width);
}

// ---- figures --------------------------------------------------------------------------------

SvgWork SvgWorkTally::figures(double width, double height,
                              const std::optional<std::array<double, 4>>& box) const {
    // The view in user units: the reader scales the view box uniformly to fit the drawing and
    // centres it, so the drawing shows a little more along the other side.
    double scale = 1;
    double viewX = 0;
    double viewY = 0;
    if (box && (*box)[2] > 0 && (*box)[3] > 0) {
        scale = std::min(width / (*box)[2], height / (*box)[3]);
        viewX = (*box)[0] + ((*box)[2] - width / scale) / 2;
        viewY = (*box)[1] + ((*box)[3] - height / scale) / 2;
    }
    const double viewW = width / scale;
    const double viewH = height / scale;
    SvgWork work;
    work.shapes = boxes_.size();
    for (const Box& b : boxes_) {
        if (b.whole) {
            work.coveredArea += width * height;
            continue;
        }
        // A stroke reaches past the outline by half its width, a mitred corner by up to four
        // times that (the reader's default miter limit).
        const double reach = 2 * stroke_ * b.strokeScale;
        const double w = std::min(b.x1 + reach, viewX + viewW) - std::max(b.x0 - reach, viewX);
        const double h = std::min(b.y1 + reach, viewY + viewH) - std::max(b.y0 - reach, viewY);
        if (w > 0 && h > 0) {
            work.coveredArea += w * h * scale * scale;
        }
    }
    work.outlineLength = length_ * scale;
    work.outlineRise = rise_ * scale;
    work.segments = segments_;
    return work;
}

} // namespace engine
