#include "engine/Allocator.h"

#include <malloc.h>

namespace zizovu {

void settleAllocator()
{
    // One heap for every thread: a decoder thread's pixels are freed on the main thread, and in a heap of the decoder's
    // own the gaps they leave would be kept for that thread alone.
    mallopt(M_ARENA_MAX, 1);
    // Left to itself, the allocator keeps the megabytes that each sheet is decoded into, long after the sheet has gone.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // What a software driver takes and frees on every frame should stay.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
}

void trimHeap()
{
    malloc_trim(0);
}

} // namespace zizovu
