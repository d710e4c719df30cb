// stb_vorbis's implementation, from Debian's libstb-dev, compiled once for the desktop and the
// browser build alike (its own code, outside the game's warnings). No stdio: the game hands it
// the file's bytes.
#define STB_VORBIS_NO_STDIO 1
#include <stb_vorbis.h>
