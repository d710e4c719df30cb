/*
 * Sorts the entries of a JSON object into three maps by value type and keeps one process-wide
 * instance of the result. load reads the file and hands its text to parse, which returns settings
 * only when every entry is usable and otherwise adds to the caller's problems. The game's own
 * settings are empty until install replaces them, and nothing here locks that instance against
 * other threads.
 */
#include "platform/core/Settings.h"

#include "platform/core/JsonFile.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<Settings> Settings::load(const std::filesystem::path& file,
                                       std::vector<std::string>& problems) {
    const std::string name = file.filename().string();
    std::string text;
    if (!readJsonFile(file, text)) {
        problems.push_back(name + ": cannot be read");
        return std::nullopt;
    }
    return parse(name, text, problems);
}

std::optional<Settings> Settings::parse(const std::string& file, const std::string& text,
                                        std::vector<std::string>& problems) {
    // Limits are checked on the raw text, before the parser spends any work on it.
    if (auto tooLarge = jsonLimitProblem(text)) {
        problems.push_back(file + ": " + *tooLarge);
        return std::nullopt;
    }
    nlohmann::json document;
    try {
        document = parseJson(text);
    } catch (const DuplicateJsonKey& e) {
        problems.push_back(file + ": " + e.what());
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // The position only: the parser's own message quotes the text it read, which may be a key.
        problems.push_back(file + ": " + jsonProblem(text, e, false));
        return std::nullopt;
    }
    if (!document.is_object()) {
        problems.push_back(file + ": expected an object of settings");
        return std::nullopt;
    }
    Settings s;
    s.file_ = file;
    // The caller's list may already hold problems from elsewhere, so growth, not emptiness,
    // decides below: with 2 before and one bad entry it holds 3, and parse returns none.
    const std::size_t before = problems.size();
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            s.texts_[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            // Integers and fractions alike become double, so whole numbers are exact only up to
            // 2^53.
            s.flags_[key] = value.get<bool>();
        } else if (value.is_number()) {
            s.numbers_[key] = value.get<double>();
        } else {
            // Null, arrays and nested objects end here. The loop goes on, so one run reports every
            // bad entry.
            problems.push_back(file + ": " + key + ": expected a text, a number or true/false");
        }
    }
    if (problems.size() != before) {
        return std::nullopt;
    }
    return s;
}

std::optional<std::string> Settings::text(const std::string& key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<double> Settings::number(const std::string& key) const {
    auto it = numbers_.find(key);
    return it == numbers_.end() ? std::nullopt : std::optional<double>(it->second);
}

std::optional<bool> Settings::flag(const std::string& key) const {
    auto it = flags_.find(key);
    return it == flags_.end() ? std::nullopt : std::optional<bool>(it->second);
}

namespace {
// Built on the first call, so code that runs during static initialisation can already use it.
Settings& currentSettings() {
    static Settings settings;
    return settings;
}
} // namespace

const Settings& Settings::current() {
    return currentSettings();
}

// Assigns into the same instance, so a reference taken earlier from current() shows the new
// values.
void Settings::install(Settings settings) {
    currentSettings() = std::move(settings);
}

} // namespace engine
