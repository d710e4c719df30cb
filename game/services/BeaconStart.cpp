/*
 * Runs one straight sequence at scene start: build the SDK session with the key taken at
 * construction, log the versions, set user attributes, then send four events. Each event's
 * returned status is logged before the next is sent. Nothing is remembered between runs, so a
 * reloaded scene repeats it all.
 */
#include "game/services/BeaconStart.h"

#include "platform/core/EventJournal.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/Services.h"

namespace game {

namespace services = engine::services;

void BeaconStart::describe(engine::ClassBuilder<BeaconStart>& c) {
    // Opaque: scene files cannot set the key and tools cannot print it.
    c.opaqueField("BEACON_API_KEY", "text").onProcessReset(services::resetBeacon);
}

// The key is read once, at construction; a later settings change does not reach this script.
BeaconStart::BeaconStart() : BEACON_API_KEY(services::ServiceSettings::current().beaconApiKey) {}

void BeaconStart::start() {
    services::BeaconSdk& sdk = services::beacon();
    services::BeaconBuilder(sdk)
        .withCrashReporting(true)
        .withLogEnabled(true)
        .withLogLevel(services::BeaconLogLevel::Debug)
        .withMessaging(true, nullptr)
        .build(BEACON_API_KEY);
    engine::journal::note("analytics:beaconstart");

    engine::log::info("AgentVersion: " + std::to_string(sdk.agentVersion()));
    engine::log::info("ReleaseVersion: " + sdk.releaseVersion());

    // Raises the level from the Debug given to the builder to Verbose.
    sdk.setLogEnabled(true);
    sdk.setLogLevel(services::BeaconLogLevel::Verbose);
    // The attributes are constants, the same for every player.
    sdk.setAge(36);
    sdk.setGender(services::BeaconGender::Female);
    sdk.setReportLocation(true);
    sdk.setUserProperty(services::BeaconUserProperty::RegisteredUser, "True");

    services::RecordStatus status = sdk.logEvent(kFirstEvent, {}, false);
    // The prefix is a plain char pointer, so the status name becomes a std::string for + to join
    // them.
    engine::log::info(kEventStatus + std::string(services::recordStatusName(status)));

    const services::TextParams params{{"Author", kAuthor}, {"Status", "Registered"}};
    // The last argument starts a timed event, which the endTimedEvent call below closes by the
    // same name.
    status = sdk.logEvent(kTimedEvent, params, true);
    engine::log::info(kTimedEventStatus + std::string(services::recordStatusName(status)));
    sdk.endTimedEvent(kTimedEvent);

    status = sdk.logStandardEvent(services::BeaconStandardEvent::AppActivated, {});
    engine::log::info(kStandardStatus + std::string(services::recordStatusName(status)));

    services::BeaconParams purchase;
    purchase.putNumber(services::BeaconParam::TotalAmount, 34.99)
        .putBoolean(services::BeaconParam::Success, true)
        .putText(services::BeaconParam::ItemName, "book 1")
        .putCustomText("note", "This is an awesome book to purchase !!!");
    status = sdk.logStandardEvent(services::BeaconStandardEvent::Purchased, purchase);
    engine::log::info(kStandardParamsStatus + std::string(services::recordStatusName(status)));
}

} // namespace game
