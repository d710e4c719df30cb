// The music loop: 8 bars in C major, I-V-vi-IV then I-V-IV-V, so the last bar leads back
// into the first. Every part is written on a grid of sixteenth notes (16 steps a bar).
#include "soundsynth/Drums.h"
#include "soundsynth/Sounds.h"
#include "soundsynth/TonalVoices.h"

namespace soundsynth {
namespace {

constexpr int kStepsPerBar = 16;

// MIDI notes of the pad chord and the bass root, per bar.
struct Harmony {
    double chord[3];
    double root;
};

constexpr Harmony kHarmony[8] = {
    {{60, 64, 67}, 36}, // C
    {{59, 62, 67}, 43}, // G
    {{60, 64, 69}, 45}, // Am
    {{60, 65, 69}, 41}, // F
    {{60, 64, 67}, 36}, // C
    {{59, 62, 67}, 43}, // G
    {{60, 65, 69}, 41}, // F
    {{59, 62, 67}, 43}, // G
};

// The tune: a bouncy phrase answered by its higher variation. It ends on D5 so the loop
// steps up into the first E5 again.
std::vector<Note> melody() {
    const Note tune[] = {
        {0, 2, 76},   {2, 2, 79},   {4, 4, 84},   {8, 2, 83},   {10, 2, 84},  {12, 4, 79},
        {16, 2, 83},  {18, 2, 81},  {20, 4, 79},  {24, 2, 74},  {26, 2, 79},  {28, 4, 83},
        {32, 2, 84},  {34, 2, 83},  {36, 4, 81},  {40, 2, 76},  {42, 2, 81},  {44, 4, 84},
        {48, 4, 81},  {52, 2, 79},  {54, 2, 77},  {56, 4, 81},  {60, 4, 84},  {64, 2, 76},
        {66, 2, 79},  {68, 4, 84},  {72, 4, 88},  {76, 2, 86},  {78, 2, 84},  {80, 6, 86},
        {86, 2, 83},  {88, 4, 79},  {92, 4, 83},  {96, 2, 81},  {98, 2, 84},  {100, 2, 81},
        {102, 2, 77}, {104, 4, 81}, {108, 4, 79}, {112, 2, 79}, {114, 2, 81}, {116, 2, 83},
        {118, 2, 86}, {120, 4, 83}, {124, 2, 79}, {126, 2, 74},
    };
    std::vector<Note> notes;
    for (Note note : tune) {
        // Notes on the beat a touch stronger than those between: it makes the line dance.
        const bool onBeat = static_cast<int>(note.step) % 4 == 0;
        note.velocity = onBeat ? 1.0 : 0.82;
        notes.push_back(note);
    }
    return notes;
}

// Whole-bar chords; each one's release overlaps the next bar (and the last one's the first).
std::vector<Note> padChords() {
    std::vector<Note> notes;
    for (int bar = 0; bar < 8; ++bar) {
        for (double pitch : kHarmony[bar].chord) {
            notes.push_back({static_cast<double>(bar * kStepsPerBar), kStepsPerBar, pitch, 1.0});
        }
    }
    return notes;
}

// Root, root, octave, root, fifth, octave: a bouncing line that outlines each chord.
std::vector<Note> bassLine() {
    struct Hit {
        double step;
        double length;
        double interval;
        double velocity;
    };
    const Hit pattern[] = {{0, 3, 0, 1.0},  {4, 2, 0, 0.8},  {6, 2, 12, 0.85},
                           {8, 3, 0, 0.95}, {12, 2, 7, 0.8}, {14, 2, 12, 0.85}};
    std::vector<Note> notes;
    for (int bar = 0; bar < 8; ++bar) {
        for (const Hit& hit : pattern) {
            notes.push_back({bar * kStepsPerBar + hit.step, hit.length,
                             kHarmony[bar].root + hit.interval, hit.velocity});
        }
    }
    return notes;
}

std::vector<Note> kicks() {
    std::vector<Note> notes;
    for (int bar = 0; bar < 8; ++bar) {
        const double base = bar * kStepsPerBar;
        notes.push_back({base, 1, 0, 1.0});
        notes.push_back({base + 8, 1, 0, 0.95});
        if (bar % 2 == 1) {
            notes.push_back({base + 10, 1, 0, 0.7}); // a skip every other bar
        }
    }
    return notes;
}

std::vector<Note> claps() {
    std::vector<Note> notes;
    for (int bar = 0; bar < 8; ++bar) {
        const double base = bar * kStepsPerBar;
        notes.push_back({base + 4, 1, 0, 1.0});
        notes.push_back({base + 12, 1, 0, 1.0});
    }
    // A small fill at the end of the loop announces the return to the top.
    notes.push_back({7 * kStepsPerBar + 14, 1, 0, 0.55});
    notes.push_back({7 * kStepsPerBar + 15, 1, 0, 0.7});
    return notes;
}

// Eighth notes, the off-beats accented, plus a soft sixteenth before each bar line.
std::vector<Note> hats() {
    std::vector<Note> notes;
    for (int step = 0; step < 8 * kStepsPerBar; ++step) {
        const int inBeat = step % 4;
        if (inBeat == 2) {
            notes.push_back({static_cast<double>(step), 1, 0, 1.0});
        } else if (inBeat == 0) {
            notes.push_back({static_cast<double>(step), 1, 0, 0.55});
        } else if (step % kStepsPerBar == 15) {
            notes.push_back({static_cast<double>(step), 1, 0, 0.4});
        }
    }
    return notes;
}

} // namespace

Meter musicMeter() {
    return Meter{.beatsPerMinute = 120.0, .stepsPerBeat = 4, .beatsPerBar = 4, .bars = 8};
}

Clip renderMusic() {
    Sequencer sequencer(musicMeter());
    Pluck lead;
    Pad pad;
    Bass bass;
    Kick kick;
    Clap clap(0xC1A9u);
    HiHat hat(0x4A7u);
    sequencer.play(pad, padChords(), 0.11);
    sequencer.play(bass, bassLine(), 0.34);
    sequencer.play(lead, melody(), 0.32);
    sequencer.play(kick, kicks(), 0.5);
    sequencer.play(clap, claps(), 0.2);
    sequencer.play(hat, hats(), 0.11);
    Clip clip = sequencer.finish();
    normaliseTo(clip.samples, -3.0);
    return clip;
}

} // namespace soundsynth
