// Included by the file that defines main(). Where SDL must start the program itself (Android:
// SDL's Java activity loads the game as a shared library and calls SDL_main), SDL_main.h renames
// main() to SDL_main; on a Linux desktop it changes nothing.
#pragma once

#include <SDL_main.h>
