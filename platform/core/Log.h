// The engine's log: plain info and error lines, kept in memory for tools and tests and echoed
// to the console. Process-wide, like the state the scripts share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace log {

// Writes an information line.
void info(std::string_view text);

// Writes an error line.
void error(std::string_view text);

// Every line written since the last clear, oldest first.
const std::vector<LogLine>& lines();

// True when some line (of either level) equals text exactly.
bool contains(std::string_view text);

// Forgets every line kept so far.
void clear();

// Whether lines are echoed to the console (info to stdout, error to stderr); on by default.
void setEcho(bool echo);

} // namespace log
} // namespace engine
