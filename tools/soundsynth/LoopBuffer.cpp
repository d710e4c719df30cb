/*
 * Mixes voices into a ring of samples, wrapping both the start and the running position.
 */
#include "soundsynth/LoopBuffer.h"

#include <algorithm>

namespace soundsynth {

// At least one sample keeps the modulo in mix from dividing by zero.
LoopBuffer::LoopBuffer(std::size_t length) : samples_(std::max<std::size_t>(length, 1), 0.0) {}

void LoopBuffer::mix(std::size_t start, const std::vector<double>& voice, double gain) {
    const std::size_t length = samples_.size();
    std::size_t position = start % length;
    for (double sample : voice) {
        samples_[position] += gain * sample;
        if (++position == length) {
            position = 0;
        }
    }
}

} // namespace soundsynth
