/*
 * Turns the Beacon enums into their text names and gathers what the SDK is given: parameter sets
 * for standard events and start-up options. The put and with methods return their own object, so
 * calls can be chained. Parameters pile up in a list, while options stay in the builder until
 * build() passes them to the SDK's start().
 */
#include "platform/services/BeaconAnalytics.h"

namespace engine::services {

const char* standardEventName(BeaconStandardEvent event) {
    switch (event) {
    case BeaconStandardEvent::AppActivated:
        return "app_activated";
    case BeaconStandardEvent::Purchased:
        return "purchased";
    case BeaconStandardEvent::LevelCompleted:
        return "level_completed";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "unknown";
}

const char* paramName(BeaconParam param) {
    switch (param) {
    case BeaconParam::TotalAmount:
        return "total_amount";
    case BeaconParam::Success:
        return "success";
    case BeaconParam::ItemName:
        return "item_name";
    case BeaconParam::LevelNumber:
        return "level_number";
    }
    return "unknown";
}

const char* recordStatusName(RecordStatus status) {
    switch (status) {
    case RecordStatus::Recorded:
        return "Recorded";
    case RecordStatus::NotStarted:
        return "NotStarted";
    case RecordStatus::InvalidName:
        return "InvalidName";
    case RecordStatus::TooManyParameters:
        return "TooManyParameters";
    }
    return "Unknown";
}

BeaconParams& BeaconParams::putNumber(BeaconParam key, double value) {
    // Appends without looking for the key: putting Success twice leaves two "success" entries, in
    // call order.
    entries_.push_back({paramName(key), value});
    return *this;
}

BeaconParams& BeaconParams::putBoolean(BeaconParam key, bool value) {
    entries_.push_back({paramName(key), value});
    return *this;
}

BeaconParams& BeaconParams::putText(BeaconParam key, std::string value) {
    entries_.push_back({paramName(key), std::move(value)});
    return *this;
}

BeaconParams& BeaconParams::putCustomText(std::string key, std::string value) {
    // The key is stored as given, so one spelled "item_name" looks the same as ItemName's.
    entries_.push_back({std::move(key), std::move(value)});
    return *this;
}

BeaconBuilder& BeaconBuilder::withCrashReporting(bool on) {
    options_.crashReporting = on;
    return *this;
}

BeaconBuilder& BeaconBuilder::withLogEnabled(bool on) {
    options_.logEnabled = on;
    return *this;
}

BeaconBuilder& BeaconBuilder::withLogLevel(BeaconLogLevel level) {
    options_.logLevel = level;
    return *this;
}

BeaconBuilder& BeaconBuilder::withMessaging(bool on, BeaconMessageListener* listener) {
    options_.messaging = on;
    // Only the pointer is kept, so the caller must keep the listener alive for as long as it is
    // used.
    options_.messageListener = listener;
    return *this;
}

void BeaconBuilder::build(const std::string& apiKey) {
    sdk_.start(options_, apiKey);
}

} // namespace engine::services
