/*
 * Checks that music built as a loop has no seam: whatever rings past the end must sound at the
 * beginning. The buffer is tested alone with tiny sizes, then the meter that sets the loop length,
 * then the sequencer that puts notes into such a loop. Values are compared exactly, which works
 * because the inputs are simple numbers.
 */
#include "soundsynth/LoopBuffer.h"

#include "soundsynth/Instrument.h"
#include "soundsynth/Sequencer.h"

#include <gtest/gtest.h>

namespace {

TEST(LoopBuffer, VoicePastTheEndWrapsToTheBeginning) {
    soundsynth::LoopBuffer buffer(5);
    // Positions 3, 4, 5 and 6 fold to 3, 4, 0 and 1, each value halved by the gain.
    buffer.mix(3, {1.0, 2.0, 3.0, 4.0}, 0.5);
    EXPECT_EQ(buffer.samples(), (std::vector<double>{1.5, 2.0, 0.0, 0.5, 1.0}));
}

TEST(LoopBuffer, VoicesAddUp) {
    soundsynth::LoopBuffer buffer(3);
    buffer.mix(0, {1.0, 1.0, 1.0}, 1.0);
    buffer.mix(1, {2.0}, 1.0);
    EXPECT_EQ(buffer.samples(), (std::vector<double>{1.0, 3.0, 1.0}));
}

TEST(LoopBuffer, StartBeyondTheLoopFoldsIntoIt) {
    soundsynth::LoopBuffer buffer(4);
    // 9 modulo 4 is 1.
    buffer.mix(9, {1.0}, 1.0);
    EXPECT_EQ(buffer.samples(), (std::vector<double>{0.0, 1.0, 0.0, 0.0}));
}

TEST(Meter, LoopIsWholeBarsOfExactSteps) {
    const soundsynth::Meter meter{
        .beatsPerMinute = 120.0, .stepsPerBeat = 4, .beatsPerBar = 4, .bars = 8};
    // A beat at 120 bpm is half a second, 12000 samples, and a quarter of that is 3000.
    EXPECT_EQ(meter.samplesPerStep(), 3000.0);
    EXPECT_EQ(meter.loopSamples(), 8u * 16u * 3000u);
}

// A fixed-length ramp, so the test can see where each note landed.
class Ramp : public soundsynth::Instrument {
  public:
    // Pitch and duration are ignored, and the three values differ so that a swapped or lost sample
    // shows.
    std::vector<double> render(double, double, double velocity) override {
        return {velocity, 2 * velocity, 3 * velocity};
    }
};

TEST(Sequencer, NoteRingingOverTheEndContinuesAtTheStart) {
    // One bar of one beat of one step at 60 bpm: a 24000-sample loop.
    soundsynth::Sequencer sequencer(
        {.beatsPerMinute = 60.0, .stepsPerBeat = 1, .beatsPerBar = 1, .bars = 1});
    Ramp ramp;
    // Step 1 - 2/24000 starts two samples before the end.
    sequencer.play(ramp, {{1.0 - 2.0 / 24000.0, 1.0, 60.0, 1.0}}, 1.0);
    // The exact values 1, 2 and 3 also require that finishing the loop leaves its level alone.
    const soundsynth::Clip clip = sequencer.finish();
    ASSERT_EQ(clip.samples.size(), 24000u);
    EXPECT_EQ(clip.samples[23998], 1.0);
    EXPECT_EQ(clip.samples[23999], 2.0);
    EXPECT_EQ(clip.samples[0], 3.0);
    EXPECT_EQ(clip.samples[1], 0.0);
}

} // namespace
