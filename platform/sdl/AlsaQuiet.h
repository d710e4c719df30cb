// ALSA's library prints its own error lines to the terminal while SDL looks for a sound device
// (eight of them before the game's one line when there is none). quietAlsaErrors() hands ALSA an
// error handler that drops them; the game's own line says what happened. Sound where there is
// a device is untouched: only ALSA's printing is replaced.
#pragma once

namespace engine {

// Installs the silent handler in the ALSA library SDL will load (the same loaded copy), before
// SDL's audio starts; does nothing where there is no ALSA. Safe to call more than once.
void quietAlsaErrors();

} // namespace engine
