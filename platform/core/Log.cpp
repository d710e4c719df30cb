#include "platform/core/Log.h"

#include "platform/core/PrintableText.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace engine::log {
namespace {

// ---- module state: the kept lines, the count of dropped ones, the echo switch --------------
// One log per process, as the console it echoes to; not thread-safe (every line comes from the
// main thread: workers hand their results to it).

struct LogState {
    std::vector<LogLine> lines;
    std::uint64_t dropped = 0;
    bool echo = true;
};

LogState& state() {
    static LogState instance;
    return instance;
}

void write(LogLevel level, std::string_view text) {
    LogState& s = state();
    if (s.lines.size() == kKeptLines) {
        // Halving, not one line at a time: a full log costs one move per half of it.
        const std::size_t gone = kKeptLines / 2;
        s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<std::ptrdiff_t>(gone));
        s.dropped += gone;
    }
    s.lines.push_back({level, std::string(text)});
    if (s.echo) {
        // Lines carry text from files: escaped, so none can drive the terminal.
        std::FILE* out = level == LogLevel::Error ? stderr : stdout;
        const std::string shown = printable(text);
        std::fprintf(out, "%s%s\n", level == LogLevel::Error ? "error: " : "", shown.c_str());
        std::fflush(out);
    }
}

} // namespace

void info(std::string_view text) {
    write(LogLevel::Info, text);
}

void error(std::string_view text) {
    write(LogLevel::Error, text);
}

const std::vector<LogLine>& lines() {
    return state().lines;
}

std::uint64_t dropped() {
    return state().dropped;
}

std::uint64_t written() {
    return state().dropped + state().lines.size();
}

bool contains(std::string_view text) {
    const auto& all = state().lines;
    return std::any_of(all.begin(), all.end(), [&](const LogLine& l) { return l.text == text; });
}

void clear() {
    state().lines.clear();
    state().dropped = 0;
}

void setEcho(bool echo) {
    state().echo = echo;
}

} // namespace engine::log
