// What a soak run found: the failed invariants (each with the tap, frame and scene where it
// first failed), the scenes visited and the loads made, and the summary line.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace app {

// One failed invariant, where it was first seen.
struct SoakFailure {
    std::uint64_t tap = 0;   // taps made before it, counting from 0
    std::uint64_t frame = 0; // the engine's frame count
    std::string scene;
    std::string what;
    int times = 1; // how often the same text failed in the run

    // "tap 12, frame 40, scene Level2: what"
    std::string text() const;
};

class SoakReport {
  public:
    // Where the soak is; failures from now on are placed there.
    void setPlace(std::uint64_t tap, std::uint64_t frame, const std::string& scene);

    // Records a failed invariant. The same text again only counts (a check that fails every
    // frame must not flood the report).
    void fail(const std::string& what);

    // A scene was built (the launch scene included).
    void sceneBuilt(const std::string& name);

    // A scene load applied at the end of a frame (navigation; the launch is not one).
    void loadMade() { ++loads_; }

    // A level visit in which a done-button gate ran, and whether its done button was shown.
    void gatedVisit(bool doneShown);

    // The advert overlay closed by a tap on its close button.
    void advertClosed() { ++advertsClosed_; }

    // Every failed invariant, counting repeats.
    int failures() const { return failures_; }

    // The distinct failures, in the order first seen.
    const std::vector<SoakFailure>& distinctFailures() const { return distinct_; }

    const std::set<std::string>& scenesVisited() const { return scenes_; }
    int loads() const { return loads_; }
    int gatedVisits() const { return gatedVisits_; }
    int doneShownVisits() const { return doneShown_; }
    int advertsClosed() const { return advertsClosed_; }

    // "soak: 100000 taps, seed 7, 12 scenes visited, 812 loads, 0 failures"
    std::string summary(std::uint64_t taps, std::uint64_t seed) const;

  private:
    std::uint64_t tap_ = 0;
    std::uint64_t frame_ = 0;
    std::string scene_;
    int failures_ = 0;
    std::vector<SoakFailure> distinct_;
    std::map<std::string, std::size_t> index_; // text -> position in distinct_
    std::set<std::string> scenes_;
    int loads_ = 0;
    int gatedVisits_ = 0;
    int doneShown_ = 0;
    int advertsClosed_ = 0;
};

} // namespace app
