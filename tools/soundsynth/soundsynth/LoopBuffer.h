// A circular mix buffer for a seamless loop: whatever rings past the end continues at the
// beginning, exactly as it will sound when the player loops the clip.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace soundsynth {

class LoopBuffer {
  public:
    // A silent loop of `length` samples (at least 1).
    explicit LoopBuffer(std::size_t length);

    // Adds `voice` times `gain`, starting at sample `start`; samples past the end wrap around.
    void mix(std::size_t start, const std::vector<double>& voice, double gain);

    // The mixed loop.
    const std::vector<double>& samples() const { return samples_; }

    // Hands the mixed loop over, leaving this buffer empty.
    std::vector<double> take() { return std::move(samples_); }

  private:
    std::vector<double> samples_;
};

} // namespace soundsynth
