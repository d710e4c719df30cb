/*
 * Keeps progression events in memory once the settings supply two well-formed keys, and counts
 * those that arrive while it is off. initialize makes that decision, and addProgressionEvent
 * stores or drops accordingly.
 */
#include "platform/services/OfflineGameAnalytics.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceSettings.h"

namespace engine::services {

const char* progressionStatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

void OfflineGameAnalytics::note(const std::string& line) const {
    if (infoLog_) {
        log::info("GameAnalytics: " + line);
    }
}

void OfflineGameAnalytics::initialize() {
    ++initializations_;
    const ServiceSettings settings = ServiceSettings::current();
    // Set before the keys are checked, so that after a failed start the dropped events can still
    // be logged.
    infoLog_ = settings.gameAnalyticsInfoLog;
    if (!isHexKey(settings.gameAnalyticsGameKey, 32) ||
        !isHexKey(settings.gameAnalyticsSecretKey, 40)) {
        // A repeated initialisation with bad keys turns a running SDK off; events already kept
        // remain.
        initialized_ = false;
        // An info line: the settings check at game start is what reports bad keys as errors.
        log::info("GameAnalytics: gameanalytics_game_key or gameanalytics_secret_key is missing "
                  "or malformed in the settings; analytics are off");
        return;
    }
    initialized_ = true;
    note("initialised");
}

void OfflineGameAnalytics::addProgressionEvent(ProgressionStatus status,
                                               const std::string& progression) {
    if (!initialized_) {
        ++dropped_;
        note("progression event dropped: not initialised");
        return;
    }
    events_.push_back({status, progression});
    note(std::string("progression event ") + progressionStatusName(status) + ":" + progression);
}

} // namespace engine::services
