// The list of the game's sounds by file name, and writing them all into a folder.
#pragma once

#include "soundsynth/Clip.h"

#include <filesystem>
#include <span>
#include <string>

namespace soundsynth {

// A sound the game asks for by `name`, shipped as NAME.wav.
struct NamedSound {
    const char* name;
    Clip (*render)();
};

// The five sounds: click, unlock, take, next, music.
std::span<const NamedSound> soundBank();

// Renders every sound of the bank into `folder` (created if missing) as NAME.wav. Returns an
// empty string on success, otherwise what went wrong.
std::string writeSoundBank(const std::filesystem::path& folder);

} // namespace soundsynth
