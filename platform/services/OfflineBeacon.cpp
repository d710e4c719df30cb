/*
 * Turns each analytics call into a text event, judges it in one place and keeps it in memory.
 * Custom and standard events are both built as a BeaconEvent whose parameters are already
 * formatted, then handed to record, which picks the status, logs the outcome and stores the event
 * only if it was accepted. No event is recorded until start has been given a well-formed key. The
 * name of a timed event stays in a set until endTimedEvent takes it out.
 */
#include "platform/services/OfflineBeacon.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceSettings.h"

#include <sstream>

namespace engine::services {

namespace {

constexpr std::size_t kMaxNameLength = 255;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The stream prints six significant digits, so 34.99 stays 34.99 and 1234567 becomes 1.23457e+06.
// The last branch relies on text being the only type left: std::get throws for any other.
std::string formatValue(const BeaconParams::Value& value) {
    if (const auto* number = std::get_if<double>(&value)) {
        std::ostringstream out;
        out << *number; // shortest natural form: 34.99, not 34.990000
        return out.str();
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    return quoted(std::get<std::string>(value));
}

// " {key: value, ...}", or "" for no parameters.
std::string formatParams(const std::vector<std::pair<std::string, std::string>>& params) {
    if (params.empty()) {
        return "";
    }
    std::string out = " {";
    for (std::size_t i = 0; i < params.size(); ++i) {
        out += (i ? ", " : "") + params[i].first + ": " + params[i].second;
    }
    return out + "}";
}

std::string describe(const BeaconEvent& event) {
    if (event.standard) {
        return "standard event " + event.name + formatParams(event.params);
    }
    return std::string(event.timed ? "timed event " : "event ") + quoted(event.name) +
           formatParams(event.params);
}

} // namespace

void OfflineBeacon::note(const std::string& line) const {
    if (logEnabled_ && logLevel_ <= BeaconLogLevel::Info) {
        log::info("Beacon: " + line);
    }
}

void OfflineBeacon::start(const BeaconOptions& options, const std::string& apiKey) {
    ++starts_;
    options_ = options;
    // Copied out of the options because setLogEnabled and setLogLevel may change them later. This
    // comes before the notes below, so they already follow the new settings.
    logEnabled_ = options.logEnabled;
    logLevel_ = options.logLevel;
    if (!isValidBeaconKey(apiKey)) {
        // Never the key itself: a wrong key is still somebody's key.
        log::info("Beacon: the API key is not 20 upper-case letters and digits; analytics are off");
        return;
    }
    const bool again = started_;
    started_ = true;
    note(std::string(again ? "started again" : "started") + ", crash reporting " +
         (options.crashReporting ? "on" : "off") + ", in-app messaging " +
         (options.messaging ? "on" : "off"));
}

void OfflineBeacon::setUserProperty(BeaconUserProperty property, const std::string& value) {
    userProperties_[property] = value;
}

std::string OfflineBeacon::userProperty(BeaconUserProperty property) const {
    auto it = userProperties_.find(property);
    return it == userProperties_.end() ? "" : it->second;
}

// The first check that fails gives the status, so an unnamed event before the start is NotStarted,
// not InvalidName. A name of 255 bytes passes and one of 256 does not; ten parameters pass, eleven
// do not.
RecordStatus OfflineBeacon::record(BeaconEvent event) {
    RecordStatus status = RecordStatus::Recorded;
    if (!started_) {
        status = RecordStatus::NotStarted;
    } else if (event.name.empty() || event.name.size() > kMaxNameLength) {
        status = RecordStatus::InvalidName;
    } else if (event.params.size() > kMaxParameters) {
        status = RecordStatus::TooManyParameters;
    }
    // Refused events are logged too. This must stay above the move below, which empties the event.
    note(describe(event) + " -> " + recordStatusName(status));
    if (status == RecordStatus::Recorded) {
        if (event.timed) {
            // A set holds a name once: a timed event logged twice is open once, and a single end
            // closes it.
            openTimed_.insert(event.name);
        }
        events_.push_back(std::move(event));
    }
    return status;
}

RecordStatus OfflineBeacon::logEvent(const std::string& name, const TextParams& params,
                                     bool timed) {
    BeaconEvent event;
    event.name = name;
    event.timed = timed;
    for (const auto& [key, value] : params) {
        // Quoted as formatValue quotes text, so both kinds of event read alike in the log.
        event.params.emplace_back(key, quoted(value));
    }
    return record(std::move(event));
}

void OfflineBeacon::endTimedEvent(const std::string& name) {
    if (openTimed_.erase(name) == 0) {
        return; // no such timed event running: nothing to end
    }
    ended_.push_back(name);
    note("timed event " + quoted(name) + " ended");
}

RecordStatus OfflineBeacon::logStandardEvent(BeaconStandardEvent kind, const BeaconParams& params) {
    BeaconEvent event;
    event.standard = true;
    event.name = standardEventName(kind);
    for (const auto& entry : params.entries()) {
        event.params.emplace_back(entry.key, formatValue(entry.value));
    }
    return record(std::move(event));
}

} // namespace engine::services
