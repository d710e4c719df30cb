#include "platform/core/JsonFile.h"

#include "platform/core/ContentFile.h"
#include "platform/core/PrintableText.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// True when arrays and objects nest deeper than the limit. Brackets inside texts do not count;
// for text that is not JSON the answer does not matter, the parser refuses it either way.
bool nestedTooDeep(const std::string& text) {
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (char c : text) {
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestJsonNesting) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

bool readJsonFile(const std::filesystem::path& path, std::string& text) {
    // Past the budget the reader keeps one byte more than it, which jsonLimitProblem refuses.
    ContentBytes read = readContentFile(path, kLargestJsonFile);
    if (!read.ok() && read.failure != ContentReadFailure::TooLarge) {
        return false;
    }
    text = std::move(read.bytes);
    return true;
}

std::optional<std::string> jsonLimitProblem(const std::string& text) {
    if (text.size() > kLargestJsonFile) {
        return "larger than " + std::to_string(kLargestJsonFile / (1024 * 1024)) + " MiB";
    }
    if (nestedTooDeep(text)) {
        return "nested deeper than " + std::to_string(kDeepestJsonNesting) + " levels";
    }
    return std::nullopt;
}

DuplicateJsonKey::DuplicateJsonKey(const std::string& key)
    : nlohmann::json::exception(599, ("duplicate key \"" + printable(key) + "\"").c_str()) {}

nlohmann::json parseJson(const std::string& text) {
    // The keys of each object open at the moment, innermost last.
    std::vector<std::set<std::string>> open;
    const nlohmann::json::parser_callback_t noteKeys =
        [&open](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            using Event = nlohmann::json::parse_event_t;
            if (event == Event::object_start) {
                open.emplace_back();
            } else if (event == Event::object_end && !open.empty()) {
                open.pop_back();
            } else if (event == Event::key && !open.empty() &&
                       !open.back().insert(parsed.get<std::string>()).second) {
                throw DuplicateJsonKey(parsed.get<std::string>());
            }
            return true;
        };
    return nlohmann::json::parse(text, noteKeys);
}

std::string jsonLinePosition(const std::string& text, std::size_t byte) {
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    const std::size_t column = byte > lineStart ? byte - lineStart : 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string jsonProblem(const std::string& text, const nlohmann::json::exception& error,
                        bool withDetail) {
    if (dynamic_cast<const DuplicateJsonKey*>(&error)) {
        return std::string("not valid JSON: ") + error.what();
    }
    // nlohmann's text is "[json.exception.KIND.ID] " and, for a parse error, "parse error at
    // line L, column C: " before what it found; the position is ours, the rest is kept.
    const std::string_view what = error.what();
    std::string_view detail = what.substr(std::min(what.size(), what.find("] ") + 2));
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
        std::string position = "not valid JSON at " + jsonLinePosition(text, parse->byte);
        const std::size_t colon = detail.find(": ");
        if (!withDetail || colon == std::string_view::npos) {
            return position;
        }
        return position + ": " + printable(std::string(detail.substr(colon + 2)));
    }
    if (!withDetail || what.find("] ") == std::string_view::npos) {
        return "not valid JSON";
    }
    return "not valid JSON: " + printable(std::string(detail));
}

} // namespace engine
