#pragma once

namespace zizovu {

/// Suits the C library's allocator to a game that decodes pictures on threads of its own. It must come before any
/// thread starts: the allocator settles how many heaps it keeps once a few threads have asked for memory.
void settleAllocator();
/// Hands back to the system the pages that freed memory has left whole inside the heap, as a screen's things go.
void trimHeap();

} // namespace zizovu
