// How the process hands freed memory back to the system. Sprite pixels, SVG rasters and
// decoded sounds are large blocks that come and go with scenes; glibc's allocator would keep
// them in its heaps once freed (a run that had shown every scene stayed near 110 MiB resident
// with 34 MiB in use). Elsewhere these calls do nothing.
#pragma once

namespace engine::memory {

// From now on, blocks of 256 KiB or more get pages of their own, which go back to the system
// as soon as they are freed. Call once, early in main, before any threads start.
void returnLargeBlocksWhenFreed();

// Hands the free pages inside the heaps (the worker threads' too) back to the system.
void trimHeap();

} // namespace engine::memory
