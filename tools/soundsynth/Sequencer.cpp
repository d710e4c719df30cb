/*
 * Turns notes on the step grid into sample positions, renders each through an Instrument and adds
 * it to the loop buffer; finish comes last, as it moves the samples out.
 */
#include "soundsynth/Sequencer.h"

#include "soundsynth/Oscillator.h"

#include <cmath>

namespace soundsynth {

double Meter::samplesPerStep() const {
    return kSampleRate * 60.0 / (beatsPerMinute * stepsPerBeat);
}

std::size_t Meter::loopSamples() const {
    const double steps = static_cast<double>(bars) * beatsPerBar * stepsPerBeat;
    return static_cast<std::size_t>(std::lround(steps * samplesPerStep()));
}

Sequencer::Sequencer(const Meter& meter) : meter_(meter), buffer_(meter.loopSamples()) {}

void Sequencer::play(Instrument& instrument, const std::vector<Note>& notes, double gain) {
    const double stepSamples = meter_.samplesPerStep();
    for (const Note& note : notes) {
        // Rounding from the absolute step keeps errors from adding up. At 120 beats per minute and
        // 4 steps per beat a step is 3000 samples, so step 6 starts at 18000.
        const auto start = static_cast<std::size_t>(std::lround(note.step * stepSamples));
        const double seconds = note.lengthSteps * stepSamples / kSampleRate;
        buffer_.mix(start, instrument.render(noteFrequency(note.midi), seconds, note.velocity),
                    gain);
    }
}

Clip Sequencer::finish() {
    return Clip{buffer_.take()};
}

} // namespace soundsynth
