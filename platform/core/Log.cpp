#include "platform/core/Log.h"

#include "platform/core/PrintableText.h"

#include <algorithm>
#include <cstdio>

namespace engine::log {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
};

LogState& state() {
    static LogState instance;
    return instance;
}

void write(LogLevel level, std::string_view text) {
    LogState& s = state();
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

bool contains(std::string_view text) {
    const auto& all = state().lines;
    return std::any_of(all.begin(), all.end(), [&](const LogLine& l) { return l.text == text; });
}

void clear() {
    state().lines.clear();
}

void setEcho(bool echo) {
    state().echo = echo;
}

} // namespace engine::log
