/*
 * Loads the settings file and installs it for the game only once the services' check finds no
 * problem.
 */
#include "platform/services/GameSettings.h"

#include "platform/core/Settings.h"
#include "platform/services/ServiceSettings.h"

namespace engine {

std::vector<std::string> loadGameSettings(const AssetPaths& assets) {
    std::vector<std::string> problems;
    auto settings = Settings::load(assets.settings(), problems);
    if (!settings) {
        return problems;
    }
    problems = services::ServiceSettings::check(*settings);
    if (problems.empty()) {
        // Moves the settings away, so the check must come first.
        Settings::install(std::move(*settings));
    }
    return problems;
}

} // namespace engine
