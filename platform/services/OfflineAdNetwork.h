// The offline advert network: house adverts for the game's own levels, served without any
// network so that every advert path of the game runs for real on any machine.
//
// - initialize: joins the engine's frame loop; the completion handler runs once, at the end of
//   the frame.
// - loadInterstitial: answers after the settings' latency (offline_advert_latency_frames) with
//   a house advert, or with the settings' no-fill error when offline_advert_fill is false. A
//   unit identifier that is not "publisher/unit" is an invalid request (code 1).
// - show: the advert goes up as the AdvertOverlay; opened, impression recorded and paid fire
//   at the end of the frame, in that order. A tap on the card fires clicked; the close button
//   closes it at once and fires closed. A show while another advert is up fails to open (code
//   3); an advert is shown once (code 1 afterwards).
// - destroy: releases the advert; one on screen is released when it closes.
#pragma once

#include "platform/services/AdvertOverlay.h"
#include "platform/services/Adverts.h"
#include "platform/services/MainThreadQueue.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::services {

class HouseAdvert;

class OfflineAdNetwork : public AdvertSdk {
  public:
    OfflineAdNetwork();
    ~OfflineAdNetwork() override;

    // Joins the engine's frame systems (the overlay and the delivery queue); `done` runs at
    // the end of the frame. Results arrive only in the engine initialised last.
    void initialize(Engine& mainLoop, InitializationHandler done) override;

    // Answers after offline_advert_latency_frames frames: a house advert, or a load error.
    void loadInterstitial(const std::string& unitId, const AdRequest& request,
                          LoadHandler onResult) override;

    // The paid value reported with each impression (house adverts earn nothing by default).
    void setPaidValue(AdValue value) { paidValue_ = std::move(value); }

    // The full-screen advert, for the renderer and for tests.
    AdvertOverlay& overlay() { return overlay_; }

    // Adverts delivered and not yet released.
    std::size_t liveAdverts() const { return live_.size(); }

    // Loads asked for and initialisations since the process started.
    int loadsRequested() const { return loads_; }
    int initializations() const { return initializations_; }

    // The last request's unit identifier and keywords.
    const std::string& lastUnitId() const { return lastUnitId_; }
    const AdRequest& lastRequest() const { return lastRequest_; }

    // Results and events still waiting for their frame.
    std::size_t pendingDeliveries() const { return queue_.pending(); }

    // Back to a new process: nothing pending, nothing on screen, every advert released.
    void reset();

  private:
    friend class HouseAdvert;
    // Puts an advert up as the overlay and reports the show.
    void showAdvert(const std::shared_ptr<HouseAdvert>& advert);

  public:
    // The house adverts' creatives, served in turn: each load gets the next one.
    static constexpr const char* kCreatives[] = {AdvertOverlay::kCardSprite, "ui/advert_makeup",
                                                 "ui/advert_website"};

  private:
    // Forgets a released advert.
    void release(const HouseAdvert* advert);

    MainThreadQueue queue_;
    AdvertOverlay overlay_;
    std::vector<std::shared_ptr<HouseAdvert>> live_;
    AdValue paidValue_;
    int loads_ = 0;
    int initializations_ = 0;
    int served_ = 0;
    std::string lastUnitId_;
    AdRequest lastRequest_;
};

} // namespace engine::services
