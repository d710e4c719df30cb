#include "platform/core/MemoryPolicy.h"

#include <cstdlib> // defines __GLIBC__ with glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::memory {

namespace {
// Smaller blocks stay in the heap: they are many and short-lived (a frame's quads, names), and
// a page of their own each would cost a system call per allocation.
constexpr int kOwnPagesFrom = 256 * 1024;
} // namespace

void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from raising it after the first large free, which is
    // what kept freed pixels in the heap.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

void trimHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace engine::memory
