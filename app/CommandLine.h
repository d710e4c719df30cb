// The command line of `wardrobe`, read in one place for every command: each command describes
// its arguments and options once (CommandSyntax), and the same description reads the words,
// answers --help and writes the usage a mistake points to. Exit statuses, for every command:
// 0 the work succeeded, 1 the content, the scenario or the game failed, 2 the command line is
// wrong (one line on stderr naming the word, with a pointer to --help).
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// What an option's value must be before the command sees it.
enum class OptionValue {
    None,   // a flag: `--log`
    Text,   // any word: `--scene NAME`
    Folder, // a folder that exists: `--assets DIR`
};

// One option of a command, as --help shows it: `--size WxH  the window's size in pixels`.
struct OptionSyntax {
    std::string name;      // "--size"
    std::string valueName; // "WxH"; empty for a flag
    OptionValue value = OptionValue::None;
    std::string help; // one line
};

// One command: its name, the words it takes, its options and the lines --help shows.
struct CommandSyntax {
    std::string name;     // "shot"
    std::string operands; // as usage writes them: "SCENE FILE.png [FRAMES]"
    std::size_t leastOperands = 0;
    std::size_t mostOperands = 0;
    std::string summary;                  // one line in `wardrobe --help`
    std::vector<std::string> description; // lines of `wardrobe COMMAND --help` after the usage
    std::vector<OptionSyntax> options;    // --help is added to every command
};

// "usage: wardrobe shot SCENE FILE.png [FRAMES] [OPTIONS]".
std::string usageLine(const CommandSyntax& syntax);

// The whole of `wardrobe COMMAND --help`.
std::string commandHelp(const CommandSyntax& syntax);

// The words after a command's name, read against its syntax.
class CommandLine {
  public:
    // Reads args against syntax; a wrong word leaves error() set (and nothing else is read).
    CommandLine(const CommandSyntax& syntax, const std::vector<std::string>& args);

    const CommandSyntax& syntax() const { return *syntax_; }
    // What is wrong with the words ("unknown option \"--x\""), or none.
    const std::optional<std::string>& error() const { return error_; }
    // True when the words ask for --help (or -h); nothing else is then looked at.
    bool helpAsked() const { return helpAsked_; }

    bool has(std::string_view option) const;
    std::optional<std::string> value(std::string_view option) const;
    const std::vector<std::string>& operands() const { return operands_; }

    // Prints "wardrobe COMMAND: WHY; see `wardrobe COMMAND --help`" on stderr; returns
    // kExitUsage, so that a command says `return line.wrong("...")`.
    int wrong(const std::string& why) const;

  private:
    void read(const std::vector<std::string>& args);
    const OptionSyntax* find(std::string_view name) const;

    const CommandSyntax* syntax_;
    std::vector<std::pair<std::string, std::string>> given_; // option, value ("" for a flag)
    std::vector<std::string> operands_;
    std::optional<std::string> error_;
    bool helpAsked_ = false;
};

// A whole number from `least` to `most` that is all of `text`.
template <class T> bool parseWhole(std::string_view text, T least, T most, T& out) {
    T read{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || read < least ||
        read > most) {
        return false;
    }
    out = read;
    return true;
}

// "720x1280": a size in pixels, each side from 1 to `largest`.
bool parseSize(std::string_view text, int largest, int& w, int& h);

} // namespace app
