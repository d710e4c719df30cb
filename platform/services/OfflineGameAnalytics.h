// The offline game-analytics SDK: keeps the events in memory (nothing is sent anywhere) and,
// when its info log is on (gameanalytics_info_log), writes each to the engine log as one line:
//   "GameAnalytics: progression event Complete:level 1 complet"
// Like the real SDK it needs well-formed keys: without them initialisation fails (an info
// line that names the keys, never their values) and events are dropped.
#pragma once

#include "platform/services/GameAnalytics.h"

#include <string>
#include <vector>

namespace engine::services {

struct ProgressionEvent {
    ProgressionStatus status;
    std::string progression;
};

class OfflineGameAnalytics : public GameAnalyticsSdk {
  public:
    // Starts with the settings' keys and info-log switch; bad keys keep the SDK off.
    void initialize() override;

    // Keeps the event (and logs it when the info log is on); dropped before a good start.
    void addProgressionEvent(ProgressionStatus status, const std::string& progression) override;

    // True once an initialisation found good keys.
    bool isInitialized() const { return initialized_; }

    // Initialisations asked for since the process started.
    int initializations() const { return initializations_; }

    // The events recorded, oldest first.
    const std::vector<ProgressionEvent>& events() const { return events_; }

    // Events dropped because the SDK was not initialised.
    int dropped() const { return dropped_; }

    // Back to a new process.
    void reset() { *this = OfflineGameAnalytics{}; }

  private:
    // Writes a line when the info log is on.
    void note(const std::string& line) const;

    bool initialized_ = false;
    bool infoLog_ = false;
    int initializations_ = 0;
    int dropped_ = 0;
    std::vector<ProgressionEvent> events_;
};

} // namespace engine::services
