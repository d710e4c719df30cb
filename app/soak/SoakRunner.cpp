// Index:
//   SceneWatch   - the frame system that hands every load to the checks
//   SoakPlayer   - one run: the engine, the taps, the checks after every frame
//   runSoak
#include "app/soak/SoakRunner.h"

#include "app/soak/DoneButtonCheck.h"
#include "app/soak/LoadCheck.h"
#include "app/soak/OutfitRecordCheck.h"
#include "app/soak/ProgressCheck.h"
#include "app/soak/SoakRandom.h"
#include "app/soak/TapTargets.h"
#include "game/GameScripts.h"
#include "game/audio/audiomanager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FreshStart.h"
#include "platform/core/Log.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/systems/StandardSystems.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace app {

namespace {

// How the soak taps, in percent: on a target rather than a random point; a plain tap, a
// press held for a while, or a press that slides off before it is let go.
constexpr int kOnTarget = 75;
constexpr int kHeld = 10;
constexpr int kSlid = 5;
constexpr int kLongestHold = 40; // frames

// Frames the game runs between two taps: none half of the time, a few, or up to two seconds.
constexpr int kNoPause = 50;
constexpr int kShortPause = 35;
constexpr int kShortestLongPause = 6;
constexpr int kLongestPause = 120;

// ---- SceneWatch -----------------------------------------------------------------------------

class SceneWatch : public engine::FrameSystem {
  public:
    SceneWatch(std::vector<std::unique_ptr<SoakCheck>>& checks, SoakReport& report)
        : checks_(checks), report_(report) {}

    void sceneUnloading(engine::Engine& engine) override {
        for (auto& c : checks_) {
            c->sceneUnloading(engine, report_);
        }
    }

    void sceneLoaded(engine::Engine& engine) override {
        report_.sceneBuilt(engine.sceneName());
        if (launched_) {
            report_.loadMade();
        }
        launched_ = true;
        for (auto& c : checks_) {
            c->sceneLoaded(engine, report_);
        }
    }

  private:
    std::vector<std::unique_ptr<SoakCheck>>& checks_;
    SoakReport& report_;
    bool launched_ = false;
};

// ---- SoakPlayer -----------------------------------------------------------------------------

class SoakPlayer {
  public:
    SoakPlayer(const engine::ScriptRegistry& registry, const engine::AssetPaths& assets,
               const SoakSettings& settings)
        : settings_(settings), random_(settings.seed), audio_(assets), watch_(checks_, report_),
          engine_(registry, assets, engine::standardSystems()), headless_(engine_) {
        checks_.push_back(std::make_unique<OutfitRecordCheck>(registry));
        checks_.push_back(std::make_unique<ProgressCheck>(registry));
        checks_.push_back(std::make_unique<DoneButtonCheck>(registry));
        checks_.push_back(std::make_unique<LoadCheck>(registry, assets));
        engine_.addSystem(audio_);
        engine_.addSystem(watch_);
    }

    SoakReport play() {
        const std::string launch =
            settings_.launchScene.empty() ? game::kLaunchScene : settings_.launchScene;
        const auto problems = engine_.loadSceneNow(launch);
        if (!problems.empty()) {
            report_.fail("the launch scene \"" + launch +
                         "\" cannot be loaded: " + problems.front().text());
            return report_;
        }
        frame();
        for (std::uint64_t tap = 0; tap < settings_.taps; ++tap) {
            tap_ = tap;
            tapOnce();
            pause();
        }
        for (auto& c : checks_) {
            c->finish(engine_, report_);
        }
        return report_;
    }

  private:
    // One frame, then every check.
    void frame() {
        headless_.frames(1);
        report_.setPlace(tap_, engine_.frameCount(), engine_.sceneName());
        for (auto& c : checks_) {
            c->afterFrame(engine_, report_);
        }
        scanLog();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }

    void scanLog() {
        // Scanned after every frame, by line number: the log keeps only its recent lines.
        const auto& lines = engine::log::lines();
        const std::uint64_t first = engine::log::dropped();
        for (std::uint64_t n = std::max(logSeen_, first); n < engine::log::written(); ++n) {
            const engine::LogLine& line = lines[static_cast<std::size_t>(n - first)];
            if (line.level == engine::LogLevel::Error) {
                report_.fail("log error: " + line.text);
            }
        }
        logSeen_ = engine::log::written();
    }

    engine::Vec2 randomPoint() {
        return {random_.between(0, engine::kDesignSize.x),
                random_.between(0, engine::kDesignSize.y)};
    }

    // A point on one of this frame's targets (inside its inner part), or anywhere.
    engine::Vec2 chooseAPoint() {
        const std::vector<TapTarget> targets = tapTargets(engine_);
        if (!targets.empty()) {
            lastTargetFrame_ = engine_.frameCount();
        } else if (engine_.frameCount() - lastTargetFrame_ > kStuckFrames) {
            report_.fail("stuck: nothing to tap for " + std::to_string(kStuckFrames) +
                         " frames (no active, interactable button bound to something, no "
                         "tap panel)");
            lastTargetFrame_ = engine_.frameCount();
        }
        if (targets.empty() || !random_.percent(kOnTarget)) {
            return randomPoint();
        }
        const TapTarget& t =
            targets[static_cast<std::size_t>(random_.below(static_cast<int>(targets.size())))];
        return {t.centre.x + random_.between(-0.8f, 0.8f) * t.halfSize.x,
                t.centre.y + random_.between(-0.8f, 0.8f) * t.halfSize.y};
    }

    void tapOnce() {
        const bool advertUp = engine_.layerHoldsInput();
        const engine::Vec2 at = chooseAPoint();
        const int gesture = random_.below(100);
        headless_.press(at);
        frames(gesture < kHeld ? 2 + random_.below(kLongestHold) : 1);
        headless_.release(gesture >= kHeld && gesture < kHeld + kSlid ? randomPoint() : at);
        frame();
        if (advertUp && !engine_.layerHoldsInput()) {
            report_.advertClosed();
        }
    }

    void pause() {
        const int roll = random_.below(100);
        if (roll < kNoPause) {
            return;
        }
        frames(roll < kNoPause + kShortPause
                   ? 1 + random_.below(kShortestLongPause - 1)
                   : kShortestLongPause + random_.below(kLongestPause - kShortestLongPause + 1));
    }

    const SoakSettings& settings_;
    SoakRandom random_;
    SoakReport report_;
    std::vector<std::unique_ptr<SoakCheck>> checks_;
    // The engine's systems outlive it; the engine outlives its runner.
    engine::AudioSystem audio_;
    SceneWatch watch_;
    engine::Engine engine_;
    engine::HeadlessRunner headless_;
    std::uint64_t tap_ = 0;
    std::uint64_t lastTargetFrame_ = 0;
    std::uint64_t logSeen_ = 0; // lines of the log scanned so far
};

} // namespace

// ---- runSoak --------------------------------------------------------------------------------

SoakReport runSoak(const engine::ScriptRegistry& registry, const engine::AssetPaths& assets,
                   const SoakSettings& settings) {
    engine::startAfresh(registry);
    SoakReport report;
    {
        SoakPlayer player(registry, assets, settings);
        report = player.play();
    }
    // The game goes first, so that nothing it does on the way out lands in the next process.
    engine::startAfresh(registry);
    return report;
}

} // namespace app
