// Beacon analytics start-up: at every start of its scene, starts the SDK with the game's API
// key, sets the user's attributes and sends four demonstration events, logging the SDK's
// record status for each.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <string>

namespace game {

class BeaconStart : public engine::Script {
  public:
    // The SDK's API key, from the settings; never written to the log.
    std::string BEACON_API_KEY;

    // The configuration texts of the demonstration events.
    static constexpr const char* kFirstEvent = "Wardrobe Opened";
    static constexpr const char* kTimedEvent = "Wardrobe Registered Player";
    static constexpr const char* kAuthor = "Beacon Analytics";
    static constexpr const char* kEventStatus = "Beacon event status: ";
    static constexpr const char* kTimedEventStatus = "Beacon timed event with parameters status: ";
    static constexpr const char* kStandardStatus = "Beacon standard event status: ";
    static constexpr const char* kStandardParamsStatus =
        "Beacon standard event with parameters status: ";

    BeaconStart();

    // Scene start: the whole start-up sequence.
    void start() override;

    static constexpr const char* kClassName = "BeaconStart";
    static void describe(engine::ClassBuilder<BeaconStart>& c);
};

} // namespace game
