// The offline advert network: loads answer after the settings' latency with a house advert or
// the settings' no-fill error; shows go up as the overlay and fire their events in a real
// SDK's order; adverts are released by destroy (one on screen when it closes) and by a reset.
#include "platform/services/OfflineAdNetwork.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/services/Services.h"
#include "platform/systems/StandardSystems.h"
#include "platform/ui/ButtonInput.h"
#include "platform/ui/Links.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/ServiceTestSettings.h"
#include "tests/support/platform/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::services;
using service_tests::ScopedSettings;
using service_tests::settingsWith;

// What one load call delivered. The call count separates "no answer yet" from "answered without an
// advert", and also shows an answer that came twice.
struct LoadResult {
    AdvertHandle advert;
    std::optional<LoadError> error;
    std::uint64_t frame = 0;
    int calls = 0;
};

// Drives the shared offline network through one engine. load() and loaded() ask for adverts,
// record() turns their events into text, and the runner's frames are what make results and events
// arrive. The network is reached through a static accessor and outlives each fixture, so it is
// reset on both sides of a test.
class OfflineAdNetworkTest : public testing::Test {
  protected:
    void SetUp() override {
        resetAdverts();
        engine::log::clear();
        engine::log::setEcho(false);
        // The callback only counts. No frame has run when a test body starts, so the count is
        // still 0 there.
        network().initialize(engine, [this](const InitializationStatus&) { ++initialised; });
    }
    // Pending callbacks refer to this fixture and its engine, so they are dropped while both still
    // exist.
    void TearDown() override { resetAdverts(); }

    static OfflineAdNetwork& network() { return offlineAdNetwork(); }

    // Asks for an advert; the result lands in `result`.
    void load(LoadResult& result, const std::string& unit = "test-publisher/test-unit") {
        // The callback keeps a reference to the result, so the caller's LoadResult must live until
        // the answer has come or a reset has dropped it.
        network().loadInterstitial(unit, AdRequest{}.addKeyword("fashion"),
                                   [this, &result](AdvertHandle ad, std::optional<LoadError> e) {
                                       result.advert = std::move(ad);
                                       result.error = std::move(e);
                                       result.frame = engine.frameCount();
                                       ++result.calls;
                                   });
    }

    // Loads an advert and waits for it.
    AdvertHandle loaded() {
        LoadResult result;
        load(result);
        // With latency 2 the answer comes in the third frame after the request.
        runner.frames(3);
        EXPECT_TRUE(result.advert);
        return result.advert;
    }

    // Subscribes handlers that record each event by name.
    void record(const AdvertHandle& ad) {
        InterstitialEvents e;
        // Amount and currency go into the text, so a single comparison checks the order of the
        // events and the value paid: 5000000000 and EUR give "paid 5000000000 EUR".
        e.paid = [this](const AdValue& v) {
            events.push_back("paid " + std::to_string(v.amount) + " " + v.currencyCode);
        };
        e.impressionRecorded = [this] { events.push_back("impression"); };
        e.clicked = [this] { events.push_back("clicked"); };
        e.fullScreenContentOpened = [this] { events.push_back("opened"); };
        e.fullScreenContentClosed = [this] { events.push_back("closed"); };
        e.fullScreenContentFailed = [this](const AdError& err) {
            events.push_back("failed " + err.text());
        };
        ad->subscribe(e);
    }

    ScopedSettings settings; // latency 2, fill on
    engine::Engine engine{testing_support::emptyRegistry(), testing_support::fixtureAssets(),
                          engine::standardSystems()};
    engine::HeadlessRunner runner{engine};
    int initialised = 0;
    std::vector<std::string> events;
};

TEST_F(OfflineAdNetworkTest, InitialisationCompletesOnceAtTheEndOfTheFrame) {
    EXPECT_EQ(initialised, 0);
    // One frame would be enough; the others would show a callback that came again.
    runner.frames(3);
    EXPECT_EQ(initialised, 1);
}

TEST_F(OfflineAdNetworkTest, FillArrivesAfterTheLatencyWithResponseInformation) {
    LoadResult result;
    load(result);
    // Two frames pass in silence and the third answers. The three that follow include two spare
    // ones, to show that the result is not delivered again.
    runner.frames(2);
    EXPECT_EQ(result.calls, 0) << "latency 2: not before the third frame";
    runner.frames(3);
    ASSERT_EQ(result.calls, 1);
    EXPECT_EQ(result.frame, 3u);
    ASSERT_TRUE(result.advert);
    EXPECT_FALSE(result.error);
    EXPECT_TRUE(result.advert->canShowAd());
    ASSERT_TRUE(result.advert->responseInfo());
    EXPECT_EQ(result.advert->responseInfo()->text(), "response house-1 from house adverts");
    EXPECT_EQ(network().liveAdverts(), 1u);
    EXPECT_EQ(network().lastUnitId(), "test-publisher/test-unit");
    EXPECT_EQ(network().lastRequest().keywords, (std::set<std::string>{"fashion"}));
}

// One load that must fail: the settings laid over the defaults, the ad unit asked for, and the
// full error text expected.
struct FailureCase {
    const char* name;
    nlohmann::json settings;
    std::string unit;
    std::string errorText;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadFailure : public OfflineAdNetworkTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailure, AnswersWithTheErrorAndNoAdvert) {
    // Made before load(), since the network reads its settings at each load and not once when it
    // is initialised in SetUp.
    ScopedSettings these(settingsWith(GetParam().settings));
    LoadResult result;
    load(result, GetParam().unit);
    runner.frames(3);
    ASSERT_EQ(result.calls, 1);
    EXPECT_FALSE(result.advert);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->text(), GetParam().errorText);
    // A failed load leaves no advert behind that the caller would have to destroy.
    EXPECT_EQ(network().liveAdverts(), 0u);
}

// With fill off, the code and message come from the settings, or are 3 and "No ad to show." when
// none are given. The last two cases leave fill on and still fail with code 1, because the unit
// lacks the publisher/unit form.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailure,
    testing::Values(FailureCase{"no fill, default error",
                                {{"offline_advert_fill", false}},
                                "test-publisher/test-unit",
                                "code 3: No ad to show."},
                    FailureCase{"no fill, own error",
                                {{"offline_advert_fill", false},
                                 {"offline_advert_no_fill_code", 9},
                                 {"offline_advert_no_fill_message", "Nothing today."}},
                                "test-publisher/test-unit",
                                "code 9: Nothing today."},
                    FailureCase{"empty unit",
                                {},
                                "",
                                "code 1: Invalid request: the ad unit is not publisher/unit."},
                    FailureCase{"unit without a slash",
                                {},
                                "test-unit",
                                "code 1: Invalid request: the ad unit is not publisher/unit."}),
    testing_support::caseNamedBy(&FailureCase::name));

TEST_F(OfflineAdNetworkTest, LatencyComesFromTheSettingsAtEachLoad) {
    ScopedSettings slow(settingsWith({{"offline_advert_latency_frames", 10}}));
    LoadResult result;
    load(result);
    // Latency 10 means ten silent frames and an answer in the eleventh.
    runner.frames(10);
    EXPECT_EQ(result.calls, 0);
    runner.frames(1);
    EXPECT_EQ(result.calls, 1);
}

TEST_F(OfflineAdNetworkTest, ShowFiresOpenedImpressionPaidAtTheEndOfTheFrame) {
    AdvertHandle ad = loaded();
    record(ad);
    // Set after the load and before the show, so the value is not fixed when the advert is loaded.
    network().setPaidValue({5'000'000'000, "EUR"}); // more than 32 bits hold
    ad->show();
    EXPECT_TRUE(network().overlay().isShown());
    EXPECT_TRUE(events.empty()) << "events come from the frame loop, not from inside show()";
    // Already false before any frame has run, so an advert counts as used from the call to show()
    // on, not from its "opened" event.
    EXPECT_FALSE(ad->canShowAd());
    runner.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 5000000000 EUR"}));
}

TEST_F(OfflineAdNetworkTest, CardTapClicksAndCloseButtonClosesAtOnce) {
    // The record of opened links is shared, so it is emptied first; otherwise a link from
    // elsewhere could be taken for the one this tap opens.
    engine::forgetOpenedLinks();
    AdvertHandle ad = loaded();
    record(ad);
    ad->show();
    runner.frames(1);
    runner.tap(AdvertOverlay::kCard.centre());
    // A click opens the configured website, as an advert opens its page; the advert stays up.
    EXPECT_EQ(engine::lastOpenedLink(), "https://wardrobe-game.example/");
    EXPECT_TRUE(network().overlay().isShown());
    // No frame is run by hand after this tap, so "closed" has to arrive within the frames of the
    // tap itself.
    runner.tap(AdvertOverlay::kCloseButton.centre());
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 0 USD", "clicked",
                                                "closed"}));
    EXPECT_FALSE(network().overlay().isShown());
    EXPECT_FALSE(ad->canShowAd()) << "an advert is shown once";
    // The caller still has to call destroy() after the close to release the advert.
    EXPECT_EQ(network().liveAdverts(), 1u) << "closing does not release";
}

// The house adverts take turns: each load brings the next creative, and after the last the
// first comes again; the overlay draws the creative of the advert on screen.
TEST_F(OfflineAdNetworkTest, EachLoadServesTheNextCreative) {
    std::vector<std::string> shown;
    // Three creatives and four loads, so the last one wraps round to the first. Each advert is
    // closed before the next is shown, because a second show would be refused while one is up.
    for (int i = 0; i < 4; ++i) {
        AdvertHandle ad = loaded();
        ad->show();
        runner.frames(1);
        shown.push_back(network().overlay().cardSprite());
        runner.tap(AdvertOverlay::kCloseButton.centre());
        EXPECT_FALSE(network().overlay().isShown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"ui/advert", "ui/advert_makeup", "ui/advert_website",
                                               "ui/advert"}));
}

// A website that is not https is not opened by a click (openLink refuses it with an error).
TEST_F(OfflineAdNetworkTest, AClickOpensNothingButAnHttpsWebsite) {
    // Changes only the scheme of the address, so the refusal must come from the missing https.
    ScopedSettings plain(settingsWith({{"website", "http://wardrobe-game.example/"}}));
    engine::forgetOpenedLinks();
    AdvertHandle ad = loaded();
    ad->show();
    runner.frames(1);
    runner.tap(AdvertOverlay::kCard.centre());
    EXPECT_EQ(engine::lastOpenedLink(), "");
}

TEST_F(OfflineAdNetworkTest, ShowWhileAnotherAdvertIsUpFailsToOpenAndStaysShowable) {
    AdvertHandle first = loaded();
    AdvertHandle second = loaded();
    record(second);
    first->show();
    // Refused because the first advert went up in the same frame, before any event was sent. The
    // refusal is reported as an event in the frame loop, not from inside show().
    second->show();
    runner.frames(1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"failed code 3: Another full-screen advert is showing."}));
    // A refused show does not use the advert up, unlike one that opened.
    EXPECT_TRUE(second->canShowAd());
    runner.tap(AdvertOverlay::kCloseButton.centre());
    // Removes the earlier failure, so the first entry afterwards comes from the second attempt.
    events.clear();
    second->show();
    runner.frames(1);
    EXPECT_EQ(events.front(), "opened");
}

TEST_F(OfflineAdNetworkTest, ShowingAgainFailsToOpen) {
    AdvertHandle ad = loaded();
    record(ad);
    ad->show();
    // The overlay is up as soon as show() returns, so it can be closed without running a frame
    // first.
    runner.tap(AdvertOverlay::kCloseButton.centre());
    events.clear();
    ad->show();
    runner.frames(1);
    // Code 1 marks an advert that is used up, while code 3 in the test above marks a passing
    // obstacle after which a new try can succeed.
    EXPECT_EQ(events,
              (std::vector<std::string>{"failed code 1: The advert has already been shown."}));
    EXPECT_FALSE(network().overlay().isShown());
}

TEST_F(OfflineAdNetworkTest, DestroyReleasesAndLaterCallsDoNothing) {
    AdvertHandle ad = loaded();
    ad->destroy();
    EXPECT_EQ(network().liveAdverts(), 0u);
    EXPECT_FALSE(ad->canShowAd());
    // Destroying twice is allowed and leaves the count at 0.
    ad->destroy();
    EXPECT_EQ(network().liveAdverts(), 0u);
}

TEST_F(OfflineAdNetworkTest, AdvertDestroyedOnScreenStaysUpUntilItCloses) {
    AdvertHandle ad = loaded();
    record(ad);
    ad->show();
    // Release is put off while the advert is on screen: it still counts as live, its events still
    // arrive, and only the close brings the count to 0.
    ad->destroy();
    runner.frames(1);
    EXPECT_TRUE(network().overlay().isShown());
    EXPECT_EQ(network().liveAdverts(), 1u);
    runner.tap(AdvertOverlay::kCloseButton.centre());
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(network().liveAdverts(), 0u);
}

TEST_F(OfflineAdNetworkTest, ResetDropsPendingResultsReleasesAdvertsAndTakesTheOverlayDown) {
    AdvertHandle held = loaded();
    held->show();
    LoadResult pending;
    // Asked for but not answered, since no frame runs before the reset.
    load(pending);
    resetAdverts();
    EXPECT_FALSE(network().overlay().isShown());
    EXPECT_FALSE(engine.layerHoldsInput());
    EXPECT_EQ(network().liveAdverts(), 0u);
    EXPECT_FALSE(held->canShowAd());
    // Well past the third frame, in which the pending answer would have come had the reset kept
    // it.
    runner.frames(5);
    EXPECT_EQ(pending.calls, 0);
    held->destroy(); // a handle from before the reset is harmless
}

TEST_F(OfflineAdNetworkTest, InitialisingAgainDeliversOnceAFrame) {
    // With the call in SetUp the network is now initialised three times on one engine. If each
    // call hooked it into the frame anew, time would run too fast or results would repeat. A null
    // callback is accepted here.
    network().initialize(engine, nullptr);
    network().initialize(engine, nullptr);
    LoadResult result;
    load(result);
    runner.frames(5);
    EXPECT_EQ(result.calls, 1);
}

} // namespace
