// soundsynth OUTDIR: writes click.wav, unlock.wav, take.wav, next.wav and music.wav into
// OUTDIR. Run by the build; the output is the same bytes on every run.
#include "soundsynth/SoundBank.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundsynth OUTDIR\n";
        return 2;
    }
    const std::string problem = soundsynth::writeSoundBank(argv[1]);
    if (!problem.empty()) {
        std::cerr << "soundsynth: " << problem << '\n';
        return 1;
    }
    return 0;
}
