// Admanager through the offline advert network: the log lines of every outcome, the held
// advert slot (destroyed by the next load, by an overlapping result, and when the script goes),
// and the full-screen advert that takes the input and outlives the scene load after it.
#include "game/services/Admanager.h"

#include "platform/core/Log.h"
#include "platform/services/OfflineAdNetwork.h"
#include "platform/services/Services.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/ServiceTestSettings.h"

#include <gtest/gtest.h>

namespace {

using engine::services::AdvertOverlay;
using game::Admanager;
using service_tests::ScopedSettings;
using service_tests::settingsWith;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;

// The expected lines are compared as whole strings, so the odd spelling and the missing space
// before "response" belong to the contract with Admanager.
constexpr const char* kNotReady = "Intersititial ad not ready!!";
// The id counts the adverts loaded: the first is house-1 and the next house-2. This text therefore
// fits only a test's first load.
constexpr const char* kLoaded = "Interstitial ad loaded !!response house-1 from house adverts";
constexpr const char* kOpened = "Interstitial ad full screen content opened.";
constexpr const char* kImpression = "Interstitial ad recorded an impression.";
constexpr const char* kClosed = "Interstitial ad full screen content closed.";
// A load is answered on the frame after the latency has passed, so waiting for a result takes
// kLatency + 1 = 3 frames.
constexpr int kLatency = 2; // from the test settings

// The Admanager, and a full-screen button under everything that asks for another advert.
std::string advertScene() {
    // The button covers 720 by 1280, so a tap that the advert lets through lands on it and raises
    // loadsRequested(). The input tests rely on that count.
    return sceneJson(registryObject() + R"(,
        {"name": "Ads", "scripts": [{"class": "Admanager"}]},
        {"name": "LoadButton", "size": [720, 1280],
         "button": {"onClick": [{"target": "Ads", "class": "Admanager",
                                 "op": "RequestAndLoadInterstitialAd"}]}})");
}

// Each test gets its own settings and a game whose Ads scene has already started. No advert has
// been requested at that point, so counts and response ids begin at the test's own first load.
class AdmanagerTest : public testing::Test {
  protected:
    AdmanagerTest() {
        game.loadSceneText("Ads", advertScene());
        game.frames(1); // start: the SDK is initialised
    }
    // No advert stays up over the tests that follow.
    void TearDown() override { engine::services::resetAdverts(); }

    // The network belongs to the process and not to the scene, so it can still be asked about
    // adverts after the Ads scene has gone.
    static engine::services::OfflineAdNetwork& network() {
        return engine::services::offlineAdNetwork();
    }
    // This needs a living Admanager because the result is dereferenced unchecked. The tests that
    // load the Next scene use only the network and the overlay after that.
    Admanager& ads() { return *game.live<Admanager>(); }

    void call(const char* op) {
        // The operation is called by object, class and name, as the scene's button binding does,
        // with no bound argument. ASSERT_TRUE leaves only this helper when it fails; the calling
        // test is marked as failed but runs on.
        ASSERT_TRUE(
            game.engine().callOperation(*game.object("Ads"), "Admanager", op, std::nullopt));
    }
    // Asks for an advert and waits for the answer.
    void loadAndWait() {
        call("RequestAndLoadInterstitialAd");
        // With a latency of 2 this runs 3 frames. One frame fewer would return before the answer,
        // as the held-advert test checks.
        game.frames(kLatency + 1);
    }
    // The log lines written from now on, for linesSinceMark().
    void mark() { mark_ = engine::log::lines().size(); }
    // Copies the texts from the marked index up to the end of the log. Without an earlier mark()
    // the index is 0 and the whole log comes back; straight after a mark the list is empty.
    // Comparing the full list also catches extra lines, which a search for one text would miss.
    std::vector<std::string> linesSinceMark() const {
        std::vector<std::string> out;
        const auto& lines = engine::log::lines();
        for (std::size_t i = mark_; i < lines.size(); ++i) {
            out.push_back(lines[i].text);
        }
        return out;
    }

    ScopedSettings settings; // before the game: Admanager reads its unit when it is created
    // Members are destroyed in reverse order, so the game and its scripts go while the test
    // settings are still in place.
    TestGame game;

  private:
    std::size_t mark_ = 0;
};

// The unit is checked on the script and again on the request, so a unit that is read but not
// passed on would be noticed.
TEST_F(AdmanagerTest, TheUnitAndTheKeywordComeFromTheSettings) {
    EXPECT_EQ(ads().interId, "test-publisher/test-unit");
    call("RequestAndLoadInterstitialAd");
    // No frame has run since the call: the network records the request at once, and only its
    // answer waits for the latency.
    EXPECT_EQ(network().lastUnitId(), "test-publisher/test-unit");
    EXPECT_EQ(network().lastRequest().keywords, (std::set<std::string>{"fashion"}));
    // The one initialisation came from the scene's start in the fixture; asking for an advert must
    // not add another.
    EXPECT_EQ(network().initializations(), 1);
}

TEST_F(AdmanagerTest, ShowBeforeAnyLoadIsNotReady) {
    mark();
    call("ShowInterstitialAd");
    EXPECT_EQ(linesSinceMark(), std::vector<std::string>{kNotReady});
    EXPECT_FALSE(engine::services::advertOverlay().isShown());
}

TEST_F(AdmanagerTest, LoadedAdvertIsHeldAndShowsWithOpenedImpressionAndPaidLines) {
    // Cut down to 32 bits, 5000000000 would be logged as 705032704, so the paid line below shows
    // whether the amount keeps its width all the way.
    network().setPaidValue({5'000'000'000, "EUR"}); // needs all 64 bits
    mark();
    call("RequestAndLoadInterstitialAd");
    // This stops one frame short of the answer on purpose: after 2 frames there is no line and no
    // held advert, and the third frame brings both.
    game.frames(kLatency);
    EXPECT_TRUE(linesSinceMark().empty()) << "the result comes after the latency";
    EXPECT_FALSE(ads().interstitialAd);
    game.frames(1);
    EXPECT_EQ(linesSinceMark(), std::vector<std::string>{kLoaded});
    ASSERT_TRUE(ads().interstitialAd);

    // Marking again leaves the loaded line out of the next comparison, which then holds only what
    // the show itself wrote.
    mark();
    call("ShowInterstitialAd");
    game.frames(1);
    EXPECT_TRUE(engine::services::advertOverlay().isShown());
    // The order matters as well as the texts: opened, then impression, then paid, all written by
    // the end of one frame.
    EXPECT_EQ(linesSinceMark(), (std::vector<std::string>{kOpened, kImpression,
                                                          "Interstitial ad paid 5000000000 EUR."}));
}

// One way for a load to fail: the settings to change from the good ones, and the error text that
// must end up in the log line.
struct FailedLoadCase {
    const char* name;
    nlohmann::json settings;
    std::string errorText;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in messages instead
// of its raw contents.
void PrintTo(const FailedLoadCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedLoad : public AdmanagerTest, public testing::WithParamInterface<FailedLoadCase> {};

// The error's text follows the fixed words directly; the slot stays empty.
TEST_P(FailedLoad, AppendsTheErrorTextWithNoSeparatorAndShowIsNotReady) {
    // The fixture's game has already started with the good settings, so this change works only
    // because the fill is read after start-up. The object goes at the end of the test body, before
    // the fixture's own settings.
    ScopedSettings these(settingsWith(GetParam().settings));
    mark();
    loadAndWait();
    call("ShowInterstitialAd");
    // For the first case the line reads "Interstitial ad failed to loadcode 3: No ad to show." and
    // the show that follows finds an empty slot.
    EXPECT_EQ(linesSinceMark(),
              (std::vector<std::string>{"Interstitial ad failed to load" + GetParam().errorText,
                                        kNotReady}));
    EXPECT_FALSE(ads().interstitialAd);
    EXPECT_EQ(network().liveAdverts(), 0u);
}

// The first case changes only the fill and so expects the default code and message. The second
// sets its own code and message, which shows that both are taken from the settings.
INSTANTIATE_TEST_SUITE_P(Errors, FailedLoad,
                         testing::Values(FailedLoadCase{"no fill",
                                                        {{"offline_advert_fill", false}},
                                                        "code 3: No ad to show."},
                                         FailedLoadCase{
                                             "no fill with its own error",
                                             {{"offline_advert_fill", false},
                                              {"offline_advert_no_fill_code", 7},
                                              {"offline_advert_no_fill_message", "Empty."}},
                                             "code 7: Empty."}),
                         testing_support::caseNamedBy(&FailedLoadCase::name));

TEST_F(AdmanagerTest, SecondLoadDestroysTheHeldAdvertFirstAndIsNotReadyUntilItsResult) {
    loadAndWait();
    ASSERT_TRUE(ads().interstitialAd);
    // A second handle to the advert. Once the slot has been emptied it is the only way left to ask
    // the old advert about its state.
    const auto first = ads().interstitialAd;
    call("RequestAndLoadInterstitialAd");
    // The slot is emptied during the request itself, before any frame runs, so a show in the
    // waiting time cannot reach the old advert.
    EXPECT_FALSE(ads().interstitialAd);
    // The test still holds this handle, so merely dropping the slot's reference would not turn the
    // answer to false; the advert has to be destroyed explicitly.
    EXPECT_FALSE(first->canShowAd()) << "destroyed through the SDK";
    EXPECT_EQ(network().liveAdverts(), 0u);
    mark();
    call("ShowInterstitialAd");
    EXPECT_EQ(linesSinceMark(), std::vector<std::string>{kNotReady});
    game.frames(kLatency + 1);
    ASSERT_TRUE(ads().interstitialAd);
    EXPECT_EQ(ads().interstitialAd->responseInfo()->responseId, "house-2");
    call("ShowInterstitialAd");
    EXPECT_TRUE(engine::services::advertOverlay().isShown());
}

// Both requests start with an empty slot, so neither has an advert to destroy at that time. Both
// answers arrive within the same wait, and the second must destroy what the first put in the slot:
// 2 loads, 1 live advert, and house-2 is the one kept.
TEST_F(AdmanagerTest, OverlappingResultsLeakNoAdvert) {
    call("RequestAndLoadInterstitialAd");
    call("RequestAndLoadInterstitialAd");
    game.frames(kLatency + 1);
    EXPECT_EQ(network().loadsRequested(), 2);
    EXPECT_EQ(network().liveAdverts(), 1u);
    ASSERT_TRUE(ads().interstitialAd);
    EXPECT_EQ(ads().interstitialAd->responseInfo()->responseId, "house-2");
}

TEST_F(AdmanagerTest, ClosingWritesOneLineAndAsksForNothing) {
    loadAndWait();
    call("ShowInterstitialAd");
    game.frames(1);
    mark();
    game.runner().tap(AdvertOverlay::kCloseButton.centre());
    // 60 frames are far more than the 3 a load needs, so an advert requested on closing would have
    // been counted and logged by now.
    game.frames(60);
    EXPECT_EQ(linesSinceMark(), std::vector<std::string>{kClosed});
    EXPECT_FALSE(engine::services::advertOverlay().isShown());
    EXPECT_EQ(network().loadsRequested(), 1);
    EXPECT_TRUE(ads().interstitialAd) << "the advert stays held until the next load";
    // A filled slot is not enough for a show. The advert is still held here but has been used, so
    // the result is the same line as for an empty slot.
    mark();
    call("ShowInterstitialAd");
    EXPECT_EQ(linesSinceMark(), std::vector<std::string>{kNotReady}) << "the SDK shows it once";
}

TEST_F(AdmanagerTest, TappingTheAdvertIsAClickAndButtonsUnderItGetNothing) {
    loadAndWait();
    call("ShowInterstitialAd");
    game.frames(1);
    mark();
    game.runner().tap(AdvertOverlay::kCard.centre());
    // This point is in the bottom left corner, outside the close button but inside the load
    // button's 720 by 1280 area. The overlay counts it as a click, and the button below sees
    // nothing.
    game.runner().tap({20, 1260}); // the advert, over the load button
    EXPECT_EQ(linesSinceMark(), (std::vector<std::string>{"Interstitial ad was clicked.",
                                                          "Interstitial ad was clicked."}));
    EXPECT_EQ(network().loadsRequested(), 1);
    game.runner().tap(AdvertOverlay::kCloseButton.centre());
    // The same point as before the close, so the only difference is that the overlay is gone. The
    // count going from 1 to 2 also proves that the earlier tap was aimed at a working button.
    game.runner().tap({20, 1260});
    EXPECT_EQ(network().loadsRequested(), 2) << "after the close the button works again";
}

TEST_F(AdmanagerTest, ShowWhileAnotherAdvertIsUpLogsTheErrorAndKeepsTheAdvert) {
    loadAndWait();
    call("ShowInterstitialAd");
    // Leaves two live adverts: the first on screen, already destroyed by its owner, and the second
    // in the slot.
    loadAndWait(); // the advert on screen is destroyed, but stays up until it closes
    ASSERT_TRUE(engine::services::advertOverlay().isShown());
    mark();
    call("ShowInterstitialAd");
    game.frames(1);
    // The refusal is logged as an error, and the whole list is compared, so the steps before it
    // must have logged no error either.
    ASSERT_EQ(game.errors(), std::vector<std::string>{
                                 "Interstitial ad failed to open full screen content with error : "
                                 "code 3: Another full-screen advert is showing."});
    ASSERT_TRUE(ads().interstitialAd);
    // A refused show does not use the advert up; it can be shown once the screen is free.
    EXPECT_TRUE(ads().interstitialAd->canShowAd());
    game.runner().tap(AdvertOverlay::kCloseButton.centre());
    // Destroying an advert that is on screen takes effect when it closes. The count falls from 2
    // to 1, and the one left is in the slot.
    EXPECT_EQ(network().liveAdverts(), 1u) << "the first went when it closed";
}

TEST_F(AdmanagerTest, TheAdvertOutlivesTheSceneLoadAfterTheShow) {
    loadAndWait();
    call("ShowInterstitialAd");
    // Replaces the scene, and with it the Admanager that asked for the advert, while the advert is
    // on screen.
    game.loadSceneText("Next", sceneJson(registryObject()));
    game.frames(2);
    EXPECT_TRUE(engine::services::advertOverlay().isShown());
    mark();
    game.runner().tap(AdvertOverlay::kCloseButton.centre());
    EXPECT_EQ(linesSinceMark(), std::vector<std::string>{kClosed});
    // With no owner left, closing is what releases the advert.
    EXPECT_EQ(network().liveAdverts(), 0u) << "its Admanager went with the scene";
}

TEST_F(AdmanagerTest, AHeldAdvertGoesWithItsScene) {
    loadAndWait();
    EXPECT_EQ(network().liveAdverts(), 1u);
    game.loadSceneText("Next", sceneJson(registryObject()));
    // No frame runs after the load, so the release has to happen while the old scene is taken
    // down.
    EXPECT_EQ(network().liveAdverts(), 0u);
}

TEST_F(AdmanagerTest, AResultForAGoneSceneIsLoggedAndItsAdvertReleased) {
    call("RequestAndLoadInterstitialAd");
    // The request is still waiting here, since no frame has run. Its answer will find no Admanager
    // to hand the advert to.
    game.loadSceneText("Next", sceneJson(registryObject()));
    mark();
    game.frames(kLatency + 1);
    EXPECT_EQ(linesSinceMark(), std::vector<std::string>{kLoaded});
    // The answer is still logged, but with no slot to hold the advert it must be released at once
    // or it would stay live with no owner.
    EXPECT_EQ(network().liveAdverts(), 0u);
}

TEST(AdmanagerWithoutSettings, AnEmptyUnitIsAFailedLoadNotACrash) {
    // The fixture always installs the good settings before its game, so this case builds its own
    // game with an empty settings object.
    ScopedSettings none(nlohmann::json::object());
    TestGame game;
    game.loadSceneText("Ads", advertScene());
    game.frames(1);
    game.engine().callOperation(*game.object("Ads"), "Admanager", "RequestAndLoadInterstitialAd",
                                std::nullopt);
    // kLatency describes the test settings, which are not in force here, so the wait is simply a
    // long one.
    game.frames(40);
    EXPECT_TRUE(engine::log::contains("Interstitial ad failed to loadcode 1: Invalid request: the "
                                      "ad unit is not publisher/unit."));
}

// The first game ends with its advert still on screen. That state belongs to the process, so
// destroying the scene is not enough to clear it, as the test about outliving a scene load shows.
TEST(AdmanagerProcess, ANewProcessStartsWithNoAdvertAndNoOverlay) {
    ScopedSettings settings;
    {
        TestGame game;
        game.loadSceneText("Ads", advertScene());
        game.frames(1);
        game.engine().callOperation(*game.object("Ads"), "Admanager",
                                    "RequestAndLoadInterstitialAd", std::nullopt);
        game.frames(kLatency + 1);
        game.engine().callOperation(*game.object("Ads"), "Admanager", "ShowInterstitialAd",
                                    std::nullopt);
        ASSERT_TRUE(engine::services::offlineAdNetwork().overlay().isShown());
    }
    // A new TestGame stands for a new process: overlay, live adverts and load count must all be
    // back at their starting values before any scene is loaded.
    TestGame fresh;
    EXPECT_FALSE(engine::services::offlineAdNetwork().overlay().isShown());
    EXPECT_EQ(engine::services::offlineAdNetwork().liveAdverts(), 0u);
    EXPECT_EQ(engine::services::offlineAdNetwork().loadsRequested(), 0);
}

} // namespace
