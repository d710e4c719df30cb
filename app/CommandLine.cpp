#include "app/CommandLine.h"

#include "platform/core/ClosestName.h"
#include "platform/core/PrintableText.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace app {

namespace {

const OptionSpec kHelpOption{"--help", "", OptionValue::None, "show this text and exit"};

// "--size WxH", the left column of an option's line.
std::string optionColumn(const OptionSpec& option) {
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

std::string usageLine(const CommandSpec& spec) {
    std::string line = "usage: wardrobe " + spec.name;
    if (!spec.operands.empty()) {
        line += " " + spec.operands;
    }
    return line + " [OPTIONS]";
}

std::string commandHelp(const CommandSpec& spec) {
    std::string text = usageLine(spec) + "\n";
    for (const std::string& line : spec.description) {
        text += line + "\n";
    }
    std::vector<const OptionSpec*> options;
    for (const OptionSpec& option : spec.options) {
        options.push_back(&option);
    }
    options.push_back(&kHelpOption);
    std::size_t width = 0;
    for (const OptionSpec* option : options) {
        width = std::max(width, optionColumn(*option).size());
    }
    text += "\noptions:\n";
    for (const OptionSpec* option : options) {
        const std::string column = optionColumn(*option);
        text += "  " + column + std::string(width - column.size() + 2, ' ') + option->help + "\n";
    }
    return text;
}

CommandLine::CommandLine(const CommandSpec& spec, const std::vector<std::string>& args)
    : spec_(&spec) {
    read(args);
    if (error_ || helpAsked_) {
        return;
    }
    if (operands_.size() < spec.leastOperands) {
        error_ = spec.operands.empty() ? "too few arguments"
                                       : "too few arguments, it takes " + spec.operands;
    } else if (operands_.size() > spec.mostOperands) {
        error_ = "unexpected argument " + inQuotes(operands_[spec.mostOperands]);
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
        const std::string name = word.substr(0, equals);
        const OptionSpec* option = find(name);
        if (!option) {
            std::vector<std::string> known{kHelpOption.name};
            for (const OptionSpec& o : spec_->options) {
                known.push_back(o.name);
            }
            error_ = "unknown option " + inQuotes(name) + engine::didYouMean(name, known);
            return;
        }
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
            value = args[++i];
        } else {
            error_ = name + " needs a value, " + option->valueName;
            return;
        }
        if (option->value == OptionValue::Folder) {
            std::error_code ignored;
            if (!std::filesystem::is_directory(value, ignored)) {
                error_ = name + ": no folder " + inQuotes(value);
                return;
            }
        }
        given_.emplace_back(name, value);
    }
}

const OptionSpec* CommandLine::find(std::string_view name) const {
    for (const OptionSpec& option : spec_->options) {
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

std::optional<std::string> CommandLine::value(std::string_view option) const {
    for (const auto& [name, value] : given_) {
        if (name == option) {
            return value;
        }
    }
    return std::nullopt;
}

int CommandLine::wrong(const std::string& why) const {
    std::fprintf(stderr, "wardrobe %s: %s; see `wardrobe %s --help`\n", spec_->name.c_str(),
                 why.c_str(), spec_->name.c_str());
    return kExitUsage;
}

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
