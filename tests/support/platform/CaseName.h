// Names for the cases of a parameterised suite, the fourth argument of INSTANTIATE_TEST_SUITE_P,
// so that each case's test name says what the case is and stays the same from build to build
// (without one, gtest numbers the cases and CTest prints the parameter's bytes).
#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

// A case's label as a test name: letters and digits are kept and every other run of characters
// becomes one '_' ("no fill, default error" -> "no_fill_default_error", " https://a" ->
// "_https_a"); an empty label is "empty". gtest refuses a suite whose cases come out with the
// same name, so two labels that differ only in punctuation need labels of their own.
inline std::string caseName(std::string_view label) {
    std::string name;
    for (const char ch : label) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            name += ch;
        } else if (name.empty() || name.back() != '_') {
            name += '_';
        }
    }
    return name.empty() ? "empty" : name;
}

// A line of a scenario or of code as a test name: the words and numbers are kept, joined by '_',
// and every other sign is spelt out ("press A[-1].b" -> "press_A_open_minus_1_close_dot_b"), so
// that lines which differ in a sign alone keep apart.
inline std::string spelledCaseName(std::string_view line) {
    static constexpr std::pair<char, const char*> kSigns[] = {
        {'.', "dot"},    {'[', "open"},       {']', "close"}, {'-', "minus"},      {'+', "plus"},
        {'"', "quote"},  {'\'', "tick"},      {'/', "slash"}, {'\\', "backslash"}, {':', "colon"},
        {'=', "equals"}, {',', "comma"},      {'(', "paren"}, {')', "unparen"},    {'#', "hash"},
        {'*', "star"},   {'_', "underscore"}, {'\t', "tab"},  {'{', "brace"},      {'}', "unbrace"},
    };
    auto spelling = [](char ch) -> const char* {
        for (const auto& [sign, spelt] : kSigns) {
            if (sign == ch) {
                return spelt;
            }
        }
        return nullptr;
    };
    auto isWord = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
    std::string name;
    auto piece = [&name](std::string_view text) {
        if (!name.empty() && name.back() != '_') {
            name += '_';
        }
        name += text;
    };
    for (std::size_t i = 0; i < line.size();) {
        std::size_t end = i + 1;
        if (isWord(line[i])) {
            while (end < line.size() && isWord(line[end])) {
                ++end;
            }
            piece(line.substr(i, end - i));
        } else if (const char* spelt = spelling(line[i])) {
            piece(spelt);
        } else if (line[i] != ' ') {
            // Any other bytes (UTF-8 text, a control character) in hexadecimal: "ü" -> "xC3BC".
            while (end < line.size() && !isWord(line[end]) && !spelling(line[end]) &&
                   line[end] != ' ') {
                ++end;
            }
            std::string hex = "x";
            for (std::size_t k = i; k < end; ++k) {
                const auto byte = static_cast<unsigned char>(line[k]);
                hex += "0123456789ABCDEF"[byte >> 4];
                hex += "0123456789ABCDEF"[byte & 15];
            }
            piece(hex);
        }
        i = end;
    }
    return name.empty() ? "empty" : name;
}

// A number as part of a test name: 0.25 -> "0_25", -1 -> "minus1", 10 -> "10".
inline std::string caseNumber(double number) {
    std::ostringstream text;
    text << (number < 0 ? -number : number);
    return (number < 0 ? "minus" : "") + caseName(text.str());
}

// Names each case by the text it is (suites of strings or of C strings).
struct CaseNamedByText {
    template <class Text> std::string operator()(const testing::TestParamInfo<Text>& info) const {
        return caseName(info.param);
    }
};

// Names each case by one of its fields: INSTANTIATE_TEST_SUITE_P(..., caseNamedBy(&Case::name)).
template <class Case, class Field> auto caseNamedBy(Field Case::*field) {
    return
        [field](const testing::TestParamInfo<Case>& info) { return caseName(info.param.*field); };
}

// Names each case by a field that holds a line of a scenario or of code (spelledCaseName).
template <class Case, class Field> auto caseNamedByLine(Field Case::*field) {
    return [field](const testing::TestParamInfo<Case>& info) {
        return spelledCaseName(info.param.*field);
    };
}

} // namespace testing_support
