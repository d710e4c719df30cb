// The offline Beacon SDK: keeps the events in memory (nothing is sent anywhere) and, while the
// SDK's logging is on at level Info or finer, writes each to the engine log as one line:
//   Beacon: event "NAME" -> Recorded
//   Beacon: timed event "NAME" {Author: "...", Status: "Registered"} -> Recorded
//   Beacon: timed event "NAME" ended
//   Beacon: standard event purchased {total_amount: 34.99, success: true, ...} -> Recorded
// It starts only with a well-formed API key (20 upper-case letters and digits); the key is
// never written anywhere. Events before a start are NotStarted and are not kept.
#pragma once

#include "platform/services/BeaconAnalytics.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine::services {

struct BeaconEvent {
    bool standard = false; // a standard event, else a custom one
    std::string name;      // the custom name, or the standard event's name
    std::vector<std::pair<std::string, std::string>> params; // key and value as logged
    bool timed = false;
};

class OfflineBeacon : public BeaconSdk {
  public:
    static constexpr int kAgentVersion = 130;
    static constexpr const char* kReleaseVersion = "1.3.0";
    static constexpr std::size_t kMaxParameters = 10;

    // BeaconSdk (BeaconAnalytics.h); the start refuses a malformed key.
    void start(const BeaconOptions& options, const std::string& apiKey) override;
    int agentVersion() const override { return kAgentVersion; }
    std::string releaseVersion() const override { return kReleaseVersion; }
    void setLogEnabled(bool on) override { logEnabled_ = on; }
    void setLogLevel(BeaconLogLevel level) override { logLevel_ = level; }
    void setAge(int years) override { age_ = years; }
    void setGender(BeaconGender gender) override { gender_ = gender; }
    void setReportLocation(bool on) override { reportLocation_ = on; }
    void setUserProperty(BeaconUserProperty property, const std::string& value) override;
    RecordStatus logEvent(const std::string& name, const TextParams& params, bool timed) override;
    void endTimedEvent(const std::string& name) override;
    RecordStatus logStandardEvent(BeaconStandardEvent event, const BeaconParams& params) override;

    // True after a start with a well-formed key.
    bool isStarted() const { return started_; }

    // Starts asked for since the process started (good key or not).
    int starts() const { return starts_; }

    // The options of the last start.
    const BeaconOptions& options() const { return options_; }

    // The settings and user attributes as last set.
    bool logEnabled() const { return logEnabled_; }
    BeaconLogLevel logLevel() const { return logLevel_; }
    int age() const { return age_; }
    BeaconGender gender() const { return gender_; }
    bool reportsLocation() const { return reportLocation_; }

    // A user property's value, or "" when unset.
    std::string userProperty(BeaconUserProperty property) const;

    // The events recorded, oldest first.
    const std::vector<BeaconEvent>& events() const { return events_; }

    // Timed events logged and not yet ended.
    const std::set<std::string>& openTimedEvents() const { return openTimed_; }

    // The timed events ended, in order.
    const std::vector<std::string>& endedTimedEvents() const { return ended_; }

    // Back to a new process.
    void reset() { *this = OfflineBeacon{}; }

  private:
    // Checks an event, keeps it when it is recorded, and logs it.
    RecordStatus record(BeaconEvent event);
    // Writes a line when logging is on at Info or finer.
    void note(const std::string& line) const;

    bool started_ = false;
    int starts_ = 0;
    BeaconOptions options_;
    bool logEnabled_ = false;
    BeaconLogLevel logLevel_ = BeaconLogLevel::Warn;
    int age_ = 0;
    BeaconGender gender_ = BeaconGender::Male;
    bool reportLocation_ = false;
    std::map<BeaconUserProperty, std::string> userProperties_;
    std::vector<BeaconEvent> events_;
    std::set<std::string> openTimed_;
    std::vector<std::string> ended_;
};

} // namespace engine::services
