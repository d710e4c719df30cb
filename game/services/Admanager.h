// Interstitial adverts: initialises the advert SDK at scene start, and offers two operations
// that scene data binds to buttons or animation events: load an advert, show it. Every outcome
// is an info or error log line; nothing in the game depends on an advert.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"
#include "platform/services/Adverts.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

class Admanager : public engine::Script {
  public:
    std::string interId;                           // the ad unit, from the settings
    engine::services::AdvertHandle interstitialAd; // the advert held for showing, or none

    Admanager();
    ~Admanager() override;

    // Scene start: initialises the SDK; no advert is asked for here.
    void start() override;

    // Destroys the held advert, then asks for a new one for interId.
    void RequestAndLoadInterstitialAd();

    // Shows the held advert when the SDK says it can; otherwise logs that it is not ready.
    void ShowInterstitialAd();

    // Subscribes the log handlers to the six events of an advert.
    void InterstitialEvent(const engine::services::AdvertHandle& ad);

    static constexpr const char* kClassName = "Admanager";
    static void describe(engine::ClassBuilder<Admanager>& c);

  private:
    void loaded(engine::services::AdvertHandle ad,
                const std::optional<engine::services::LoadError>& error);

    // Load results come frames later, maybe after this script's scene has gone; the result
    // handler holds this weakly.
    std::shared_ptr<Admanager*> self_ = std::make_shared<Admanager*>(this);
};

} // namespace game
