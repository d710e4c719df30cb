/*
 * Holds the table of sounds and writes each one as a WAV file, passing problems back as text and
 * stopping at the first.
 */
#include "soundsynth/SoundBank.h"

#include "soundsynth/Sounds.h"
#include "soundsynth/WavEncoder.h"

#include <array>
#include <system_error>

namespace soundsynth {

std::span<const NamedSound> soundBank() {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<NamedSound, 5> bank = {{
        {"click", &renderClick},
        {"unlock", &renderUnlock},
        {"take", &renderTake},
        {"next", &renderNext},
        {"music", &renderMusic},
    }};
    return bank;
}

std::string writeSoundBank(const std::filesystem::path& folder) {
    std::error_code error;
    // An existing folder is no error, and the error_code overload reports failure without
    // throwing.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "cannot create " + folder.string() + ": " + error.message();
    }
    for (const NamedSound& sound : soundBank()) {
        std::string problem =
            writeFile(folder / (std::string(sound.name) + ".wav"), encodeWav(sound.render()));
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

} // namespace soundsynth
