#include "soundsynth/Additive.h"
#include "soundsynth/Oscillator.h"
#include "soundsynth/Sounds.h"

namespace soundsynth {

// C6, E6, G6, C7 struck 75 ms apart and left ringing, so the arpeggio ends on a full major
// chord. The partials mix whole-number ratios (sweet) with 2.76 and 5.4, the modes of a
// struck bar, which make it a bell rather than an organ.
Clip renderUnlock() {
    const double length = 0.8;
    const double noteSpacing = 0.075;
    const double notes[] = {84.0, 88.0, 91.0, 96.0};
    static const std::vector<Partial> bell = {
        {1.0, 1.0, 0.0}, {2.0, 0.35, 3.0}, {2.76, 0.22, 6.0}, {5.4, 0.1, 12.0}};
    const Adsr envelope{.attack = 0.002, .decay = 0.32, .sustain = 0.0, .release = 0.12};

    Clip clip;
    clip.samples.assign(samplesFor(length), 0.0);
    for (int k = 0; k < 4; ++k) {
        const std::size_t start = samplesFor(k * noteSpacing);
        const double gate = length - k * noteSpacing - envelope.release;
        // Each note a little louder than the last: the run feels like it lifts.
        const double velocity = 0.75 + 0.1 * k;
        const std::vector<double> tone =
            renderPartials(noteFrequency(notes[k]), bell, envelope, gate);
        for (std::size_t i = 0; i < tone.size() && start + i < clip.samples.size(); ++i) {
            clip.samples[start + i] += velocity * tone[i];
        }
    }
    fadeOutTail(clip.samples, 0.12);
    normaliseTo(clip.samples, -4.0);
    return clip;
}

} // namespace soundsynth
