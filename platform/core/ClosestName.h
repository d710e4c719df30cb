// "Did you mean": the known name nearest to a word that is none of them, so that a problem line
// about a typo ("unknown script class \"Scenescript\"") also names what was meant.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The edits that turn a into b: a letter inserted, removed or replaced, or two neighbours
// swapped (optimal string alignment). Letters that differ only in case count as equal, since
// "scenescripte" for "Scenescripte" is the likeliest slip of all.
inline std::size_t editDistance(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    };
    // Three rows of the table: two back, one back, this one.
    std::vector<std::size_t> twoBack(b.size() + 1), oneBack(b.size() + 1), row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        oneBack[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = same(a[i - 1], b[j - 1]) ? 0 : 1;
            row[j] = std::min({oneBack[j] + 1, row[j - 1] + 1, oneBack[j - 1] + cost});
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1])) {
                row[j] = std::min(row[j], twoBack[j - 2] + 1);
            }
        }
        std::swap(twoBack, oneBack);
        std::swap(oneBack, row);
    }
    return oneBack[b.size()];
}

// The known name nearest to word, when it is near enough to be a slip: at most one edit for a
// word of up to four letters, two for a longer one. Of names equally near, the first.
inline std::optional<std::string> closestName(std::string_view word,
                                              const std::vector<std::string>& known) {
    const std::size_t most = word.size() <= 4 ? 1 : 2;
    std::optional<std::string> best;
    std::size_t bestDistance = most + 1;
    for (const std::string& name : known) {
        if (name == word) {
            continue;
        }
        const std::size_t distance = editDistance(word, name);
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

// "; did you mean \"Scenescripte\"?" to end a problem line with, or "" when no name is near.
inline std::string didYouMean(std::string_view word, const std::vector<std::string>& known) {
    const auto closest = closestName(word, known);
    return closest ? "; did you mean \"" + *closest + "\"?" : "";
}

} // namespace engine
