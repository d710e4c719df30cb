// Content files read through SDL's RWops, and the program's folder as SDL tells it: what the
// game installs at start-up, so that an Android package's assets (which are not files, and which
// SDL_RWFromFile opens for relative paths) are read as the desktop's files are.
#pragma once

namespace engine {

// Makes SDL's RWops reader the content source for the rest of the process.
void useSdlContentSource();

} // namespace engine
