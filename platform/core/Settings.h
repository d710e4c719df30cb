// The game's settings file (assets/settings.json): configuration values such as the website
// link, advert identifiers and analytics keys. Values are read by key; keys and secrets are
// never written to the log. Process-wide: loaded once at start, replaceable by tests.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Settings {
  public:
    // Reads a settings file: a JSON object of texts, numbers and booleans, within the limits of
    // JsonFile.h. Problems name the file and the key ("settings.json: website: expected a text").
    static std::optional<Settings> load(const std::filesystem::path& file,
                                        std::vector<std::string>& problems);

    // Reads settings from JSON text; `file` names it in problems.
    static std::optional<Settings> parse(const std::string& file, const std::string& text,
                                         std::vector<std::string>& problems);

    // A text value, or none when the key is missing or not a text.
    std::optional<std::string> text(const std::string& key) const;

    // A number value, or none.
    std::optional<double> number(const std::string& key) const;

    // A boolean value, or none.
    std::optional<bool> flag(const std::string& key) const;

    // The file these settings came from, for messages.
    const std::string& file() const { return file_; }

    // The settings the game runs with (empty until installed).
    static const Settings& current();

    // Replaces the settings the game runs with.
    static void install(Settings settings);

  private:
    std::string file_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, double> numbers_;
    std::map<std::string, bool> flags_;
};

} // namespace engine
