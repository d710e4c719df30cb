// The advertising SDK as the game uses it: initialise, requests with keywords, interstitial
// adverts loaded for an ad unit, shown full screen, and their six events. The offline house
// advert network (OfflineAdNetwork.h) stands behind it today; a real SDK can take its place
// behind the same interface.
//
// Threading: every handler is called on the main thread, from the engine's frame loop, and
// never from inside the call that asked for it.
//
// Index:
//   AdValue, ResponseInfo, LoadError, AdError - values the SDK hands back, with text forms
//   AdRequest                                  - what a load asks for
//   InterstitialEvents                         - one set of handlers for an advert's events
//   InterstitialAd, AdvertHandle               - one loaded advert
//   AdvertSdk                                  - initialise and load
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {
class Engine;
}

namespace engine::services {

// What an impression earned: an amount in millionths of the currency unit, and the ISO 4217
// currency code ("USD").
struct AdValue {
    std::int64_t amount = 0;
    std::string currencyCode;
};

// Where a loaded advert came from.
struct ResponseInfo {
    std::string responseId; // "house-3"
    std::string adapter;    // the network that filled the request

    // "response house-3 from house adverts".
    std::string text() const;
};

// Why a load failed. Codes: 0 internal error, 1 invalid request, 2 network error, 3 no fill.
struct LoadError {
    int code = 0;
    std::string message;

    // "code 3: No ad to show.".
    std::string text() const;
};

// Why a shown advert could not open. Codes: 1 already shown, 2 released, 3 another full-screen
// advert is up.
struct AdError {
    int code = 0;
    std::string message;

    // "code 3: Another full-screen advert is showing.".
    std::string text() const;
};

// An advert request: the keywords that target it.
struct AdRequest {
    std::set<std::string> keywords;

    // Adds a keyword to the request's keyword set.
    AdRequest& addKeyword(const std::string& keyword);
};

// Handlers for the six events of one advert; an empty handler is skipped.
struct InterstitialEvents {
    std::function<void(const AdValue&)> paid;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void()> fullScreenContentOpened;
    std::function<void()> fullScreenContentClosed;
    std::function<void(const AdError&)> fullScreenContentFailed;
};

// One loaded interstitial advert.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;

    // True when show() would put the advert on screen: loaded, not released, not yet shown.
    virtual bool canShowAd() const = 0;

    // Shows the advert full screen; the outcome comes as events (opened, or failed to open).
    virtual void show() = 0;

    // Releases the advert; one on screen goes when it closes. Later calls do nothing.
    virtual void destroy() = 0;

    // Where the advert came from, or none.
    virtual std::optional<ResponseInfo> responseInfo() const = 0;

    // Adds one set of handlers to this advert's events.
    virtual void subscribe(InterstitialEvents handlers) = 0;
};

using AdvertHandle = std::shared_ptr<InterstitialAd>;

// What initialisation found: each adapter by name, true when ready.
struct InitializationStatus {
    std::map<std::string, bool> adapters;
};

using InitializationHandler = std::function<void(const InitializationStatus&)>;

// A load result: an advert (or none) and a load error (or none), delivered once.
using LoadHandler = std::function<void(AdvertHandle advert, std::optional<LoadError> error)>;

class AdvertSdk {
  public:
    virtual ~AdvertSdk() = default;

    // Starts the SDK with its results and events delivered in this engine's frames (the main
    // thread); `done` is called once. It joins the engine's frame systems, so call it from a
    // script's start or update, not from a click or an animation event.
    virtual void initialize(Engine& mainLoop, InitializationHandler done) = 0;

    // Asks for an interstitial advert for an ad unit ("publisher/unit"); `onResult` is called
    // once, some frames later.
    virtual void loadInterstitial(const std::string& unitId, const AdRequest& request,
                                  LoadHandler onResult) = 0;
};

} // namespace engine::services
