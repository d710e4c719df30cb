#include "platform/core/JsonFile.h"

#include "platform/core/ContentFile.h"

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

} // namespace engine
