// A tiny step sequencer: notes on a grid of steps, mixed into a loop of whole bars.
#pragma once

#include "soundsynth/Clip.h"
#include "soundsynth/Instrument.h"
#include "soundsynth/LoopBuffer.h"

#include <cstddef>
#include <vector>

namespace soundsynth {

// One note on the step grid. `midi` is a MIDI note number (60 = middle C); drums ignore it.
struct Note {
    double step;
    double lengthSteps;
    double midi;
    double velocity = 1.0;
};

// Tempo and metre of a loop.
struct Meter {
    double beatsPerMinute = 120.0;
    int stepsPerBeat = 4;
    int beatsPerBar = 4;
    int bars = 8;

    // Samples in one step (exact when the tempo divides the sample rate evenly).
    double samplesPerStep() const;

    // Samples in the whole loop: always a whole number of bars.
    std::size_t loopSamples() const;
};

class Sequencer {
  public:
    // An empty loop of `meter.bars` bars.
    explicit Sequencer(const Meter& meter);

    // Renders every note with `instrument` and mixes it in at `gain`; notes that ring past the
    // end of the loop continue at its beginning.
    void play(Instrument& instrument, const std::vector<Note>& notes, double gain);

    // The finished loop.
    Clip finish();

  private:
    Meter meter_;
    LoopBuffer buffer_;
};

} // namespace soundsynth
