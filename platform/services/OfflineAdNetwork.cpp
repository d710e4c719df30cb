// Index:
//   HouseAdvert        - one advert of the offline network
//   initialise, load   - OfflineAdNetwork's SDK operations
//   show, release      - the advert on screen, and letting it go
#include "platform/services/OfflineAdNetwork.h"

#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Links.h"

#include <algorithm>
#include <iterator>

namespace engine::services {

namespace {
constexpr const char* kAdapter = "house adverts";
constexpr int kAlreadyShown = 1;
constexpr int kReleased = 2;
constexpr int kAnotherShowing = 3;
constexpr int kInvalidRequest = 1;
} // namespace

// ---- HouseAdvert ----------------------------------------------------------------------------

class HouseAdvert : public InterstitialAd, public std::enable_shared_from_this<HouseAdvert> {
  public:
    HouseAdvert(OfflineAdNetwork& network, ResponseInfo info, const char* creative)
        : network_(network), info_(std::move(info)), creative_(creative) {}

    // The sprite this advert shows.
    const char* creative() const { return creative_; }

    bool canShowAd() const override { return state_ == State::Ready && !released_; }

    void show() override {
        if (released_) {
            failToOpen({kReleased, "The advert has been released."});
        } else if (state_ != State::Ready) {
            failToOpen({kAlreadyShown, "The advert has already been shown."});
        } else if (network_.overlay_.isShown()) {
            failToOpen({kAnotherShowing, "Another full-screen advert is showing."});
        } else {
            state_ = State::OnScreen;
            network_.showAdvert(shared_from_this());
        }
    }

    void destroy() override {
        if (released_) {
            return;
        }
        released_ = true;
        if (state_ != State::OnScreen) {
            network_.release(this);
        }
    }

    std::optional<ResponseInfo> responseInfo() const override { return info_; }

    void subscribe(InterstitialEvents handlers) override {
        subscribers_.push_back(std::move(handlers));
    }

    // Calls one handler of every subscriber (a copy: a handler may subscribe more).
    template <class Member, class... Args> void fire(Member member, const Args&... args) {
        const auto subscribers = subscribers_;
        for (const auto& s : subscribers) {
            if (const auto& handler = s.*member) {
                handler(args...);
            }
        }
    }

    // The overlay went away: the advert is used up, and released if destroy() came meanwhile.
    void closed() {
        state_ = State::Shown;
        fire(&InterstitialEvents::fullScreenContentClosed);
        if (released_) {
            network_.release(this);
        }
    }

    // A new process: the advert is gone, whoever still holds a handle.
    void forget() {
        released_ = true;
        state_ = State::Shown;
        subscribers_.clear();
    }

  private:
    enum class State { Ready, OnScreen, Shown };

    void failToOpen(const AdError& error) {
        network_.queue_.post(0, [self = shared_from_this(), error] {
            self->fire(&InterstitialEvents::fullScreenContentFailed, error);
        });
    }

    OfflineAdNetwork& network_;
    ResponseInfo info_;
    const char* creative_;
    State state_ = State::Ready;
    bool released_ = false;
    std::vector<InterstitialEvents> subscribers_;
};

// ---- initialise, load -----------------------------------------------------------------------

OfflineAdNetwork::OfflineAdNetwork() {
    reset();
}

OfflineAdNetwork::~OfflineAdNetwork() = default;

void OfflineAdNetwork::initialize(Engine& mainLoop, InitializationHandler done) {
    ++initializations_;
    // Join (again) at the end of this engine's systems and layers; removing first keeps each
    // there once.
    mainLoop.removeLayer(overlay_);
    mainLoop.removeSystem(queue_);
    mainLoop.addLayer(overlay_);
    mainLoop.addSystem(queue_);
    overlay_.runIn(&mainLoop);
    queue_.runIn(&mainLoop);
    if (done) {
        queue_.post(0, [done] { done(InitializationStatus{{{kAdapter, true}}}); });
    }
}

void OfflineAdNetwork::loadInterstitial(const std::string& unitId, const AdRequest& request,
                                        LoadHandler onResult) {
    ++loads_;
    lastUnitId_ = unitId;
    lastRequest_ = request;
    const ServiceSettings settings = ServiceSettings::current();
    std::function<void()> answer;
    if (!isValidUnitId(unitId)) {
        answer = [onResult] {
            onResult(nullptr, LoadError{kInvalidRequest,
                                        "Invalid request: the ad unit is not publisher/unit."});
        };
    } else if (!settings.offlineFill) {
        answer = [onResult,
                  error = LoadError{settings.offlineNoFillCode, settings.offlineNoFillMessage}] {
            onResult(nullptr, error);
        };
    } else {
        answer = [this, onResult] {
            const char* creative = kCreatives[served_ % std::size(kCreatives)];
            auto advert = std::make_shared<HouseAdvert>(
                *this, ResponseInfo{"house-" + std::to_string(++served_), kAdapter}, creative);
            live_.push_back(advert);
            onResult(advert, std::nullopt);
        };
    }
    if (onResult) {
        queue_.post(settings.offlineLatencyFrames, std::move(answer));
    }
}

// ---- show, release --------------------------------------------------------------------------

void OfflineAdNetwork::showAdvert(const std::shared_ptr<HouseAdvert>& advert) {
    AdvertOverlay::Content content;
    // A tap on the advert is its click: the event, then the advertiser's page, as a real
    // advert opens its landing page (ours: the game's website, when openLink takes it).
    content.clicked = [advert] {
        advert->fire(&InterstitialEvents::clicked);
        if (const auto site = Settings::current().text("website")) {
            openLink(*site);
        }
    };
    content.card = advert->creative();
    content.closed = [advert] { advert->closed(); };
    overlay_.show(std::move(content));
    // The order a real SDK reports a show in.
    queue_.post(0, [advert, paid = paidValue_] {
        advert->fire(&InterstitialEvents::fullScreenContentOpened);
        advert->fire(&InterstitialEvents::impressionRecorded);
        advert->fire(&InterstitialEvents::paid, paid);
    });
}

void OfflineAdNetwork::release(const HouseAdvert* advert) {
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [&](const auto& a) { return a.get() == advert; }),
                live_.end());
}

void OfflineAdNetwork::reset() {
    queue_.clear();
    overlay_.clear();
    for (const auto& advert : live_) {
        advert->forget();
    }
    live_.clear();
    overlay_.runIn(nullptr);
    queue_.runIn(nullptr);
    paidValue_ = {0, "USD"};
    loads_ = 0;
    initializations_ = 0;
    served_ = 0;
    lastUnitId_.clear();
    lastRequest_ = {};
}

} // namespace engine::services
