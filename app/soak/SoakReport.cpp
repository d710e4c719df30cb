/*
 * Folds repeated failures into one entry per distinct text, kept in first-seen order, and formats
 * those entries and the closing line. A failure takes its tap, frame and scene from the latest
 * setPlace call, so the place has to be set before fail is called.
 */
#include "app/soak/SoakReport.h"

namespace app {

std::string SoakFailure::text() const {
    std::string out = "tap " + std::to_string(tap) + ", frame " + std::to_string(frame) +
                      ", scene " + scene + ": " + what;
    if (times > 1) {
        out += " (" + std::to_string(times) + " times)";
    }
    return out;
}

void SoakReport::setPlace(std::uint64_t tap, std::uint64_t frame, const std::string& scene) {
    tap_ = tap;
    frame_ = frame;
    scene_ = scene;
}

void SoakReport::fail(const std::string& what) {
    ++failures_;
    auto it = index_.find(what);
    if (it != index_.end()) {
        ++distinct_[it->second].times;
        return;
    }
    // The size before the push is the new entry's position (0 for the first text), so this line
    // must come before push_back.
    index_.emplace(what, distinct_.size());
    distinct_.push_back({tap_, frame_, scene_, what, 1});
}

void SoakReport::sceneBuilt(const std::string& name) {
    scenes_.insert(name);
}

void SoakReport::gatedVisit(bool doneShown) {
    ++gatedVisits_;
    doneShown_ += doneShown ? 1 : 0;
}

std::string SoakReport::summary(std::uint64_t taps, std::uint64_t seed) const {
    return "soak: " + std::to_string(taps) + " taps, seed " + std::to_string(seed) + ", " +
           std::to_string(scenes_.size()) + " scenes visited, " + std::to_string(loads_) +
           " loads, " + std::to_string(failures_) + " failures";
}

} // namespace app
