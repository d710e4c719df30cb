// The settings file reader: what a good file gives, and the one clear problem of each kind of
// bad file, the limits on size and nesting among them.
#include "platform/core/Settings.h"

#include "platform/core/JsonFile.h"
#include "tests/support/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

// Runs Settings::parse on texts in memory and Settings::load on a file, checking both the result
// and the list of problems passed in. A good text gives settings that are asked by key and type,
// where asking for the wrong type yields nothing instead of a conversion. Bad texts are rows of
// BadSettings that one parameterized test walks, each expecting an empty result and one exact
// message.
TEST(Settings, ReadsTextsNumbersAndFlagsByKey) {
    std::vector<std::string> problems;
    auto settings = engine::Settings::parse(
        "settings.json", R"({"website": "https://a.example/", "volume": 0.5, "ads": false})",
        problems);
    ASSERT_TRUE(settings) << problems.front();
    EXPECT_EQ(settings->text("website"), "https://a.example/");
    EXPECT_EQ(settings->number("volume"), 0.5);
    EXPECT_EQ(settings->flag("ads"), false);
    EXPECT_EQ(settings->text("volume"), std::nullopt);
}

struct BadSettings {
    const char* what;
    std::string text;
    std::string problem;
};

// GoogleTest finds this by argument lookup and prints the short label; otherwise a row's text, in
// one case over 4 MiB, could land in the output.
void PrintTo(const BadSettings& b, std::ostream* out) {
    *out << b.what;
}

class BadSettingsFile : public testing::TestWithParam<BadSettings> {};

TEST_P(BadSettingsFile, GivesItsClearProblemAndNoSettings) {
    std::vector<std::string> problems;
    EXPECT_FALSE(engine::Settings::parse("settings.json", GetParam().text, problems));
    // Stops the test here if the list is empty, before problems[0] is read.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, BadSettingsFile,
    testing::Values(
        BadSettings{"not an object", "[]", "settings.json: expected an object of settings"},
        BadSettings{"a key twice", R"({"website": "https://a.example", "website": "x"})",
                    "settings.json: duplicate key \"website\""},
        BadSettings{"a list as a value", R"({"website": []})",
                    "settings.json: website: expected a text, a number or true/false"},
        BadSettings{"nested 100000 levels deep",
                    R"({"website": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
                    "settings.json: nested deeper than 256 levels"},
        BadSettings{"larger than the limit",
                    R"({"website": ")" + std::string(engine::kLargestJsonFile, 'x') + R"("})",
                    "settings.json: larger than 4 MiB"}),
    [](const testing::TestParamInfo<BadSettings>& info) {
        // Test names may not contain spaces, which the labels have, so the row's index is used.
        return "case" + std::to_string(info.index);
    });

TEST(Settings, AFileLargerThanTheLimitIsAProblem) {
    testing_support::ScratchFolder folder;
    // Blanks followed by {} are valid JSON, so size is the only reason left to refuse this file.
    folder.write("settings.json", std::string(3 * engine::kLargestJsonFile, ' ') + "{}");
    std::vector<std::string> problems;
    EXPECT_FALSE(engine::Settings::load(folder.root() / "settings.json", problems));
    EXPECT_EQ(problems, std::vector<std::string>{"settings.json: larger than 4 MiB"});
}

} // namespace
