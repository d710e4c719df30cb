#include "game/services/Admanager.h"

#include "platform/core/Engine.h"
#include "platform/core/EventJournal.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/Services.h"

namespace game {

namespace services = engine::services;

namespace {

// The result line for a load: failures with the error's text, successes with the advert's
// response information, each appended with no separator.
void logResult(const services::AdvertHandle& ad, const std::optional<services::LoadError>& error) {
    if (!ad || error) {
        engine::log::info("Interstitial ad failed to load" + (error ? error->text() : ""));
        return;
    }
    const auto info = ad->responseInfo();
    engine::log::info("Interstitial ad loaded !!" + (info ? info->text() : ""));
}

} // namespace

void Admanager::describe(engine::ClassBuilder<Admanager>& c) {
    c.opaqueField("interId", "text")
        .opaqueField("interstitialAd", "InterstitialAd")
        .op("RequestAndLoadInterstitialAd", &Admanager::RequestAndLoadInterstitialAd)
        .op("ShowInterstitialAd", &Admanager::ShowInterstitialAd)
        .onProcessReset(services::resetAdverts);
}

Admanager::Admanager() : interId(services::ServiceSettings::current().advertUnitId) {}

// A held advert nobody can reach any more is released; one on screen goes when it closes.
Admanager::~Admanager() {
    if (interstitialAd) {
        interstitialAd->destroy();
    }
}

void Admanager::start() {
    services::adverts().initialize(engine(), [](const services::InitializationStatus&) {});
}

void Admanager::RequestAndLoadInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->destroy();
        interstitialAd.reset();
    }
    services::AdRequest request;
    if (const std::string keyword = services::ServiceSettings::current().advertKeyword;
        !keyword.empty()) {
        request.addKeyword(keyword);
    }
    engine::journal::note("advert:requested");
    services::adverts().loadInterstitial(
        interId, request,
        [self = std::weak_ptr<Admanager*>(self_)](services::AdvertHandle ad,
                                                  const std::optional<services::LoadError>& error) {
            if (auto alive = self.lock()) {
                (*alive)->loaded(std::move(ad), error);
                return;
            }
            // The scene that asked has gone: report the result, and let the advert go.
            logResult(ad, error);
            if (ad) {
                ad->destroy();
            }
        });
}

void Admanager::loaded(services::AdvertHandle ad, const std::optional<services::LoadError>& error) {
    logResult(ad, error);
    if (!ad || error) {
        if (ad) {
            ad->destroy(); // an advert that came with an error is not kept
        }
        return;
    }
    // Two requests overlapped: the advert held from the first goes before the second is held.
    if (interstitialAd) {
        interstitialAd->destroy();
    }
    interstitialAd = std::move(ad);
    InterstitialEvent(interstitialAd);
}

void Admanager::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->canShowAd()) {
        interstitialAd->show();
    } else {
        engine::log::info("Intersititial ad not ready!!");
    }
}

void Admanager::InterstitialEvent(const services::AdvertHandle& ad) {
    if (!ad) {
        return;
    }
    services::InterstitialEvents handlers;
    handlers.paid = [](const services::AdValue& value) {
        engine::log::info("Interstitial ad paid " + std::to_string(value.amount) + " " +
                          value.currencyCode + ".");
    };
    handlers.impressionRecorded = [] {
        engine::log::info("Interstitial ad recorded an impression.");
    };
    handlers.clicked = [] { engine::log::info("Interstitial ad was clicked."); };
    handlers.fullScreenContentOpened = [] {
        engine::journal::note("advert:shown");
        engine::log::info("Interstitial ad full screen content opened.");
    };
    handlers.fullScreenContentClosed = [] {
        engine::journal::note("advert:closed");
        engine::log::info("Interstitial ad full screen content closed.");
    };
    handlers.fullScreenContentFailed = [](const services::AdError& error) {
        engine::log::error("Interstitial ad failed to open full screen content with error : " +
                           error.text());
    };
    ad->subscribe(std::move(handlers));
}

} // namespace game
