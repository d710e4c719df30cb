// The second analytics SDK, Beacon, as the game uses it: a start-up builder, versions, log
// settings, user attributes and properties, custom events (with text parameters, optionally
// timed), standard events with parameter sets, and the record status of each event.
//
// Index:
//   BeaconLogLevel, BeaconGender, BeaconUserProperty - settings and attributes
//   BeaconStandardEvent, BeaconParam, BeaconParams   - standard events and their parameters
//   RecordStatus                                     - what became of a logged event
//   BeaconOptions, BeaconBuilder                     - starting the SDK
//   BeaconSdk                                        - the SDK
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::services {

enum class BeaconLogLevel { Verbose, Debug, Info, Warn, Error };
enum class BeaconGender { Male, Female };
enum class BeaconUserProperty { RegisteredUser };
enum class BeaconStandardEvent { AppActivated, Purchased, LevelCompleted };
enum class BeaconParam { TotalAmount, Success, ItemName, LevelNumber };
enum class RecordStatus { Recorded, NotStarted, InvalidName, TooManyParameters };

// "app_activated", "purchased", "level_completed".
const char* standardEventName(BeaconStandardEvent event);

// "total_amount", "success", "item_name", "level_number".
const char* paramName(BeaconParam param);

// "Recorded", "NotStarted", "InvalidName", "TooManyParameters".
const char* recordStatusName(RecordStatus status);

// A custom event's text parameters, in the order they were put.
using TextParams = std::vector<std::pair<std::string, std::string>>;

// A standard event's parameters, in the order they were put. Separate names per value type,
// so that a text literal never turns into a boolean.
class BeaconParams {
  public:
    using Value = std::variant<double, bool, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    // A number under a standard key.
    BeaconParams& putNumber(BeaconParam key, double value);

    // A boolean under a standard key.
    BeaconParams& putBoolean(BeaconParam key, bool value);

    // A text under a standard key.
    BeaconParams& putText(BeaconParam key, std::string value);

    // A text under a key of our own.
    BeaconParams& putCustomText(std::string key, std::string value);

    // The parameters in the order they were put.
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
};

// Receives in-app messages.
class BeaconMessageListener {
  public:
    virtual ~BeaconMessageListener() = default;

    // Called with each in-app message the SDK receives.
    virtual void onMessage(const std::string& message) = 0;
};

struct BeaconOptions {
    bool crashReporting = false;
    bool logEnabled = false;
    BeaconLogLevel logLevel = BeaconLogLevel::Warn;
    bool messaging = false;
    BeaconMessageListener* messageListener = nullptr; // not owned; may be null
};

class BeaconSdk;

// Collects the start-up options; build() starts the SDK with the API key.
class BeaconBuilder {
  public:
    // A builder for this SDK, every option off.
    explicit BeaconBuilder(BeaconSdk& sdk) : sdk_(sdk) {}

    // Reports crashes of the app.
    BeaconBuilder& withCrashReporting(bool on);

    // Lets the SDK write its own log lines.
    BeaconBuilder& withLogEnabled(bool on);

    // The finest level the SDK writes at (Verbose is the finest).
    BeaconBuilder& withLogLevel(BeaconLogLevel level);

    // In-app messaging, with a listener for the messages (null for none).
    BeaconBuilder& withMessaging(bool on, BeaconMessageListener* listener);

    // Starts the SDK with these options and the API key (20 upper-case letters and digits).
    void build(const std::string& apiKey);

  private:
    BeaconSdk& sdk_;
    BeaconOptions options_;
};

class BeaconSdk {
  public:
    virtual ~BeaconSdk() = default;

    // Starts (or starts again) the SDK; BeaconBuilder::build calls it.
    virtual void start(const BeaconOptions& options, const std::string& apiKey) = 0;

    // The SDK's agent version, e.g. 130.
    virtual int agentVersion() const = 0;

    // The SDK's release version, e.g. "1.3.0".
    virtual std::string releaseVersion() const = 0;

    // Lets the SDK write its own log lines, or stops it.
    virtual void setLogEnabled(bool on) = 0;

    // The finest level the SDK writes at.
    virtual void setLogLevel(BeaconLogLevel level) = 0;

    // The user's age in years.
    virtual void setAge(int years) = 0;

    // The user's gender.
    virtual void setGender(BeaconGender gender) = 0;

    // Whether the SDK may report the device's location.
    virtual void setReportLocation(bool on) = 0;

    // Sets one of the SDK's user properties to a text.
    virtual void setUserProperty(BeaconUserProperty property, const std::string& value) = 0;

    // Logs a custom event with text parameters; a timed one runs until endTimedEvent.
    virtual RecordStatus logEvent(const std::string& name, const TextParams& params,
                                  bool timed) = 0;

    // Ends the timed event of that name.
    virtual void endTimedEvent(const std::string& name) = 0;

    // Logs a standard event with a parameter set (empty for none).
    virtual RecordStatus logStandardEvent(BeaconStandardEvent event,
                                          const BeaconParams& params) = 0;
};

} // namespace engine::services
