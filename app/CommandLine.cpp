/*
 * Turns the words after a command's name into options and operands checked against a
 * CommandSyntax, and writes the help text from that same description. The constructor hands the
 * words to read(), which stops at the first wrong word or at --help, and counts operands only when
 * neither happened. Commands then query the result and report bad values through wrong(). The
 * object points to its syntax instead of copying it, so the syntax has to outlive it.
 */
#include "app/CommandLine.h"

#include "platform/core/ClosestName.h"
#include "platform/core/PrintableText.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace app {

namespace {

// Kept apart from the commands' own options: read() answers it before find() is tried, and
// commandHelp lists it last.
const OptionSyntax kHelpOption{"--help", "", OptionValue::None, "show this text and exit"};

// "--size WxH", the left column of an option's line.
std::string optionColumn(const OptionSyntax& option) {
    std::string column = option.name == kHelpOption.name ? "-h, --help" : option.name;
    if (!option.valueName.empty()) {
        column += " " + option.valueName;
    }
    return column;
}

// Appended piece by piece: GCC 12's optimiser warns (-Wrestrict, wrongly) on "\"" + text.
std::string inQuotes(const std::string& word) {
    std::string quoted(1, '"');
    quoted += engine::printable(word);
    quoted += '"';
    return quoted;
}

} // namespace

std::string usageLine(const CommandSyntax& syntax) {
    std::string line = "usage: wardrobe " + syntax.name;
    if (!syntax.operands.empty()) {
        line += " " + syntax.operands;
    }
    return line + " [OPTIONS]";
}

std::string commandHelp(const CommandSyntax& syntax) {
    std::string text = usageLine(syntax) + "\n";
    for (const std::string& line : syntax.description) {
        text += line + "\n";
    }
    std::vector<const OptionSyntax*> options;
    for (const OptionSyntax& option : syntax.options) {
        options.push_back(&option);
    }
    options.push_back(&kHelpOption);
    std::size_t width = 0;
    for (const OptionSyntax* option : options) {
        width = std::max(width, optionColumn(*option).size());
    }
    text += "\noptions:\n";
    for (const OptionSyntax* option : options) {
        const std::string column = optionColumn(*option);
        // width is the longest column, so the subtraction cannot wrap below zero. For shot that is
        // "--assets DIR" with 12 characters, so "--size WxH" with 10 gets 12 - 10 + 2 = 4 spaces.
        text += "  " + column + std::string(width - column.size() + 2, ' ') + option->help + "\n";
    }
    return text;
}

CommandLine::CommandLine(const CommandSyntax& syntax, const std::vector<std::string>& args)
    : syntax_(&syntax) {
    read(args);
    // Counting operands after a stop would judge a half-read line: `shot --help` would be refused
    // for too few arguments.
    if (error_ || helpAsked_) {
        return;
    }
    if (operands_.size() < syntax.leastOperands) {
        error_ = syntax.operands.empty() ? "too few arguments"
                                         : "too few arguments, it takes " + syntax.operands;
    } else if (operands_.size() > syntax.mostOperands) {
        // The index mostOperands is the first operand too many: with a limit of 3, operands_[3] is
        // the fourth word.
        error_ = "unexpected argument " + inQuotes(operands_[syntax.mostOperands]);
    }
}

void CommandLine::read(const std::vector<std::string>& args) {
    bool onlyOperands = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // "-" and "-3" are values (the negative number is then refused as a value, by name).
        const bool looksLikeOption =
            word.size() >= 2 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9');
        if (onlyOperands || !looksLikeOption) {
            operands_.push_back(word);
            continue;
        }
        // The word itself is dropped; every later one is an operand, even "--size" or a second
        // "--".
        if (word == "--") {
            onlyOperands = true;
            continue;
        }
        if (word == "--help" || word == "-h") {
            helpAsked_ = true;
            return;
        }
        // "--size=720x1280" reads as "--size 720x1280".
        const std::size_t equals = word.find('=');
        // Without "=" equals is npos, and substr then keeps the whole word.
        const std::string name = word.substr(0, equals);
        const OptionSyntax* option = find(name);
        if (!option) {
            std::vector<std::string> known{kHelpOption.name};
            for (const OptionSyntax& o : syntax_->options) {
                known.push_back(o.name);
            }
            error_ = "unknown option " + inQuotes(name) + engine::didYouMean(name, known);
            return;
        }
        // With repeats refused, value() can return the first match without a rule for which one
        // wins.
        if (has(name)) {
            error_ = name + " given twice";
            return;
        }
        if (option->value == OptionValue::None) {
            if (equals != std::string::npos) {
                error_ = name + " takes no value";
                return;
            }
            given_.emplace_back(name, "");
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // Moves i past the value so the loop does not read it again. The word is taken
            // whatever it starts with: `--scene --log` makes "--log" the scene.
            value = args[++i];
        } else {
            error_ = name + " needs a value, " + option->valueName;
            return;
        }
        if (option->value == OptionValue::Folder) {
            std::error_code ignored;
            // The overload with an error code returns false instead of throwing, so a path that
            // cannot be looked up ends in the message below.
            if (!std::filesystem::is_directory(value, ignored)) {
                error_ = name + ": no folder " + inQuotes(value);
                return;
            }
        }
        given_.emplace_back(name, value);
    }
}

const OptionSyntax* CommandLine::find(std::string_view name) const {
    for (const OptionSyntax& option : syntax_->options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

bool CommandLine::has(std::string_view option) const {
    return std::any_of(given_.begin(), given_.end(),
                       [option](const auto& given) { return given.first == option; });
}

// A flag that was given yields an empty string, not none.
std::optional<std::string> CommandLine::value(std::string_view option) const {
    for (const auto& [name, value] : given_) {
        if (name == option) {
            return value;
        }
    }
    return std::nullopt;
}

int CommandLine::wrong(const std::string& why) const {
    std::fprintf(stderr, "wardrobe %s: %s; see `wardrobe %s --help`\n", syntax_->name.c_str(),
                 why.c_str(), syntax_->name.c_str());
    return kExitUsage;
}

// Splits at the first x, so "720x" and "1x2x3" fail: each part must be a number to its end. w and
// h are written only when both sides are good, so a caller keeps its defaults on failure.
bool parseSize(std::string_view text, int largest, int& w, int& h) {
    const std::size_t x = text.find('x');
    int readW = 0;
    int readH = 0;
    if (x == std::string_view::npos || !parseWhole(text.substr(0, x), 1, largest, readW) ||
        !parseWhole(text.substr(x + 1), 1, largest, readH)) {
        return false;
    }
    w = readW;
    h = readH;
    return true;
}

} // namespace app
