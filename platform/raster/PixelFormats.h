// SDL shares one SDL_PixelFormat between every surface of a format, and allocates it when the
// first surface of that format is made, on whichever thread makes it. The sprite workers make
// surfaces (SDL_image's RGBA32 rasters of SVG and PNG files, RGB24 for a PNG without alpha,
// ARGB8888 rows), and other workers and the main thread then read that block: made before any
// worker starts, on the main thread, and held for the whole run, it is never allocated by a
// worker. SDL guards its list of formats in code that ThreadSanitizer does not see, which
// reported races on the block without this.
#pragma once

namespace engine {

// Makes and holds the formats the sprite pipeline's surfaces use (once; later calls do nothing).
// Called on the main thread before sprite workers start (the sprite cache and every batch of
// sprite drawing do).
void holdSpritePixelFormats();

} // namespace engine
