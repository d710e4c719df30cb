// The game-analytics SDK as the game uses it: initialise, and progression events. The SDK
// takes its game key and secret key from the settings, never from the caller.
#pragma once

#include <string>

namespace engine::services {

enum class ProgressionStatus { Start, Complete, Fail };

// "Start", "Complete", "Fail".
const char* progressionStatusName(ProgressionStatus status);

class GameAnalyticsSdk {
  public:
    virtual ~GameAnalyticsSdk() = default;

    // Starts the SDK with the game key and secret key of the settings.
    virtual void initialize() = 0;

    // Sends a progression event: a status and the first-level progression name.
    virtual void addProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
};

} // namespace engine::services
