// The game's five sounds. Each function renders one clip from scratch, the same samples on
// every call.
#pragma once

#include "soundsynth/Clip.h"
#include "soundsynth/Sequencer.h"

namespace soundsynth {

// "click": a short soft pop for buttons, about 75 ms, silent at both ends.
Clip renderClick();

// "unlock": a bright rising chime, an arpeggio of bell tones, about 0.8 s.
Clip renderUnlock();

// "take": a camera shutter, two filtered noise clicks and a mechanical tail, about 0.35 s.
Clip renderTake();

// "next": a light whoosh, band-passed noise sweeping upward, about 0.4 s.
Clip renderNext();

// Tempo and length of the music loop: 8 bars of 4/4 at 120 bpm, 16 s.
Meter musicMeter();

// "music": a cheerful loop in C major with melody, bass, pad and drums. The clip is exactly
// musicMeter().loopSamples() long and loops without a seam.
Clip renderMusic();

} // namespace soundsynth
