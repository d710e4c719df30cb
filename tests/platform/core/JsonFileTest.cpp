// The limits every JSON file of the game is read within: nesting and size, at and past the
// limit, and that brackets inside texts do not count as nesting.
#include "platform/core/JsonFile.h"

#include "tests/support/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::kDeepestJsonNesting;
using engine::kLargestJsonFile;

// An array nested `levels` deep: [[[...]]].
std::string nested(int levels) {
    // The counts are cast to an unsigned type, so levels must not be negative: -1 would ask for a
    // string of enormous length. nested(2) gives [[]].
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

// inner between open and close. Appended in turn: GCC 12 warns falsely (-Wrestrict) on
// `"text" + std::string&&` in an optimised build.
std::string enclosed(std::string_view open, const std::string& inner, std::string_view close) {
    std::string text(open);
    text += inner;
    text += close;
    return text;
}

struct Case {
    const char* what;
    std::string text;
    std::string problem; // "" when the text is within the limits
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Case. Without
// it a failure would dump the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class JsonLimits : public testing::TestWithParam<Case> {};

TEST_P(JsonLimits, AcceptsWithinAndRefusesPast) {
    // No problem comes back as an empty optional, which value_or turns into "", the same mark that
    // the accepted cases carry.
    EXPECT_EQ(engine::jsonLimitProblem(GetParam().text).value_or(""), GetParam().problem);
}

// The sizes are worked out with the two brackets: 1 + (limit - 2) + 1 is exactly the limit, and
// limit - 1 in the middle makes it one byte more. The run of braces that never close shows that
// objects count and that the depth is judged while they open. In the escaped quote case, a scan
// that ended the text at \" would count the 1000 braces after it and refuse.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonLimits,
    testing::Values(
        Case{"nesting at the limit", nested(kDeepestJsonNesting), ""},
        Case{"one level past the limit", nested(kDeepestJsonNesting + 1),
             "nested deeper than 256 levels"},
        Case{"objects count as levels", enclosed(R"({"a":)", nested(kDeepestJsonNesting - 1), "}"),
             ""},
        Case{"100000 levels", nested(100000), "nested deeper than 256 levels"},
        Case{"100000 opened, never closed", std::string(100000, '{'),
             "nested deeper than 256 levels"},
        Case{"brackets inside a text", enclosed(R"({"a": ")", std::string(1000, '['), R"("})"), ""},
        Case{"an escaped quote keeps the text open",
             enclosed(R"({"a": "\")", std::string(1000, '{'), R"("})"), ""},
        Case{"size at the limit", enclosed("[", std::string(kLargestJsonFile - 2, ' '), "]"), ""},
        Case{"one byte past the limit", enclosed("[", std::string(kLargestJsonFile - 1, ' '), "]"),
             "larger than 4 MiB"},
        Case{"broken text is left to the parser", "[1,", ""}),
    [](const testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

TEST(JsonFile, ReadsASmallFileWholeAndAHugeOneOnlyJustPastTheLimit) {
    testing_support::ScratchFolder folder;
    folder.write("small.json", R"({"a": 1})");
    folder.write("huge.json", std::string(3 * kLargestJsonFile, ' '));
    std::string text;
    ASSERT_TRUE(engine::readJsonFile(folder.root() / "small.json", text));
    EXPECT_EQ(text, R"({"a": 1})");
    // An oversized file is still a successful read. The text is cut off, but it stays longer than
    // the limit, so a size check made afterwards can refuse it.
    ASSERT_TRUE(engine::readJsonFile(folder.root() / "huge.json", text));
    EXPECT_GT(text.size(), kLargestJsonFile);
    EXPECT_LT(text.size(), 2 * kLargestJsonFile);
    // Only a file that cannot be read gives false, which keeps a missing file apart from one that
    // is too large.
    EXPECT_FALSE(engine::readJsonFile(folder.root() / "missing.json", text));
}

TEST(ParseJson, AKeyTwiceInOneObjectIsRefusedAndTheSameKeyInOthersIsNot) {
    EXPECT_NO_THROW(engine::parseJson(R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}], "c": {}})"));
    // In the second text the inner object has a "k" of its own. The check must go back to the keys
    // of the outer object once the inner one closes, or the third "k" would pass. In the third
    // text the escape character in the key is shown as \x1b in the message.
    const std::pair<const char*, const char*> twice[] = {
        {R"({"a": 1, "a": 2})", "duplicate key \"a\""},
        {R"({"x": [{"k": 1, "j": {"k": 2}, "k": 3}]})", "duplicate key \"k\""},
        {R"({"e\u001b": 1, "e\u001b": 2})", "duplicate key \"e\\x1b\""},
    };
    for (const auto& [text, what] : twice) {
        try {
            engine::parseJson(text);
            ADD_FAILURE() << text << " was read";
        } catch (const nlohmann::json::exception& e) {
            // The whole text is compared, so the message must come without the id prefix that
            // nlohmann puts before its own errors.
            EXPECT_EQ(std::string(e.what()), what) << text;
        }
    }
}

} // namespace
