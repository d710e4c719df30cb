// Reading the game's JSON files (scenes, prefabs, settings) within fixed limits, so that no
// file, however broken or hostile, can exhaust the stack or the memory: it gets a problem.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// Largest JSON file read, in bytes. The game's scene files are tens of kilobytes; this leaves
// a hundred times that and keeps a parsed document to some tens of megabytes on a phone.
inline constexpr std::size_t kLargestJsonFile = 4 * 1024 * 1024;

// Deepest nesting of arrays and objects in a JSON file. Copying a document and building objects
// from it recurse once per level, so much deeper files would overflow the stack; scene files
// use a few dozen levels.
inline constexpr int kDeepestJsonNesting = 256;

// Reads a file's bytes through the content reader, at most one more than kLargestJsonFile
// (jsonLimitProblem then refuses it); false when the file cannot be opened or read, or is no
// regular file (a folder, a device, a pipe).
bool readJsonFile(const std::filesystem::path& path, std::string& text);

// What makes JSON text too large or too deep to parse ("larger than 4 MiB", "nested deeper than
// 256 levels"), or none when it is within the limits. Checked before parsing, in one pass.
std::optional<std::string> jsonLimitProblem(const std::string& text);

// A key written twice in one object. nlohmann's parser keeps the last silently, so a file with
// two "objects" would lose the first half of its scene without a word; parseJson refuses it.
class DuplicateJsonKey : public nlohmann::json::exception {
  public:
    explicit DuplicateJsonKey(const std::string& key);
};

// Parses JSON text as nlohmann::json::parse does, but throws DuplicateJsonKey (a
// nlohmann::json::exception, whose what() is "duplicate key \"NAME\"", the name escaped) for
// the first key that appears twice in one object.
nlohmann::json parseJson(const std::string& text);

// "line 3, column 7" for a byte offset into text, as the parser counts it (from 1).
std::string jsonLinePosition(const std::string& text, std::size_t byte);

// The problem parseJson's exception stands for, in our words: "not valid JSON at line 1, column
// 26: syntax error while parsing object - unexpected end of input; expected '}'", "not valid
// JSON: duplicate key \"name\"". The library's own "[json.exception.parse_error.101] parse error"
// prefix never shows. With withDetail false a parse error names its position only (the
// parser's detail quotes the text it read, which in a settings file may be a key).
std::string jsonProblem(const std::string& text, const nlohmann::json::exception& error,
                        bool withDetail = true);

} // namespace engine
