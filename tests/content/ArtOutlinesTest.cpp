// The shipped art has no outline that SDL_image's reader closes with a segment of no length.
// The reader closes every circle, ellipse and rounded rectangle, and every path outline that
// ends in "Z", with one more segment back to its start; when the outline is already there, its
// curve flattening splits that segment down to its deepest level, some 13 us an outline in
// every drawing of the file, whatever its size (a background held 480 of them, several
// milliseconds in each of its bands). tools/svgpreview/artgen writes such outlines open.
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The numbers each command of path data takes, for the commands the art uses (in either case).
int argumentsOf(char command) {
    switch (std::toupper(static_cast<unsigned char>(command))) {
    case 'M':
    case 'L':
        return 2;
    case 'Q':
        return 4;
    case 'C':
        return 6;
    case 'A':
        return 7;
    default:
        return -1; // Z, or a command this check does not read
    }
}

// How many subpaths of the path data end in "Z" at their own start point; -1 when the data
// holds a command the check does not read.
int closedWhereTheyStart(const std::string& d) {
    int count = 0;
    double startX = 0, startY = 0, x = 0, y = 0;
    std::vector<double> numbers;
    char command = 0;
    // Moves the current point along the segments of the command just read.
    auto finish = [&]() -> bool {
        if (command == 0 || command == 'Z' || command == 'z') {
            return numbers.empty();
        }
        const int n = argumentsOf(command);
        if (n < 0 || numbers.empty() || numbers.size() % static_cast<std::size_t>(n) != 0) {
            return false;
        }
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        for (std::size_t at = 0; at < numbers.size(); at += static_cast<std::size_t>(n)) {
            const double endX = numbers[at + n - 2];
            const double endY = numbers[at + n - 1];
            x = relative ? x + endX : endX;
            y = relative ? y + endY : endY;
            if (at == 0 && (command == 'M' || command == 'm')) {
                startX = x;
                startY = y;
            }
        }
        numbers.clear();
        return true;
    };
    for (std::size_t i = 0; i < d.size();) {
        const char c = d[i];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            if (!finish()) {
                return -1;
            }
            command = c;
            if (c == 'Z' || c == 'z') {
                count += (std::abs(x - startX) < 1e-6 && std::abs(y - startY) < 1e-6) ? 1 : 0;
                x = startX;
                y = startY;
            }
            ++i;
        } else if (c == '-' || c == '.' || std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t used = 0;
            numbers.push_back(std::stod(d.substr(i), &used));
            i += used;
        } else {
            ++i; // a separator
        }
    }
    return finish() ? count : -1;
}

TEST(ArtOutlines, PathDataReaderCountsOnlyOutlinesClosedAtTheirStart) {
    const struct {
        const char* d;
        int expected;
    } cases[] = {
        {"M0,0L10,0L10,10Z", 0},                   // the reader's closing line has length
        {"M0,0L10,0L10,10L0,0Z", 1},               // back at the start before the Z
        {"M5,0A5 5 0 0 1 -5,0A5 5 0 0 1 5,0Z", 1}, // a circle of arcs, closed
        {"M5,0A5 5 0 0 1 -5,0A5 5 0 0 1 5,0", 0},  // the same left open
        {"M0,0C1,1 2,2 0,0ZM3,3L4,4L3,3Z", 2},     // two subpaths
        {"M0,0Q5,5 10,0L0,0ZM1,1L2,1L2,2", 1},     // only the first is closed
        {"M1,1l4,0a2 2 0 0 1 -4,0z", 1},           // relative, back at the start
        {"M1,1l4,0l0,4z", 0},                      // relative, closed by the reader
        {"M0,0H10Z", -1},                          // a command it does not read
    };
    for (const auto& c : cases) {
        EXPECT_EQ(closedWhereTheyStart(c.d), c.expected) << c.d;
    }
}

TEST(ArtOutlines, NoShippedOutlineIsClosedWithASegmentOfNoLength) {
    const std::filesystem::path art = std::filesystem::path(WARDROBE_STAGED_CONTENT) / "art";
    const std::regex alwaysClosed(R"re(<(circle|ellipse)\s|<rect\s[^>]*\brx=")re");
    const std::regex pathData(R"re(<path\s[^>]*\bd="([^"]*)")re");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        ++files;
        const std::string text = readFile(entry.path());
        const std::string name = entry.path().lexically_relative(art).string();
        std::smatch shape;
        if (std::regex_search(text, shape, alwaysClosed)) {
            ADD_FAILURE() << name << ": " << shape.str() << "... is closed by the reader";
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pathData);
             it != std::sregex_iterator(); ++it) {
            const int closed = closedWhereTheyStart((*it)[1].str());
            EXPECT_EQ(closed, 0) << name << ": d=\"" << (*it)[1].str().substr(0, 60) << "...\""
                                 << (closed < 0 ? " has a command this check does not read" : "");
        }
    }
    EXPECT_GT(files, 400) << "the art folder, staged at " << art;
}

} // namespace
