// The engine's log: plain info and error lines, echoed to the console and kept in memory for
// tools and tests. Only the recent lines are kept (at most kKeptLines; when full, the oldest
// half goes), with a count of the ones dropped, so that a long run cannot fill the memory.
// Process-wide, like the state the scripts share.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The most lines kept in memory.
inline constexpr std::size_t kKeptLines = 1000;

// Writes an information line.
void info(std::string_view text);

// Writes an error line.
void error(std::string_view text);

// The recent lines written since the last clear, oldest first.
const std::vector<LogLine>& lines();

// Lines written since the last clear that are no longer kept (the oldest ones).
std::uint64_t dropped();

// Lines written since the last clear, dropped ones included: lines()[i] is line number
// dropped() + i.
std::uint64_t written();

// True when some kept line (of either level) equals text exactly.
bool contains(std::string_view text);

// Forgets every line kept so far, and the count of dropped ones.
void clear();

// Whether lines are echoed to the console (info to stdout, error to stderr); on by default.
void setEcho(bool echo);

} // namespace log
} // namespace engine
