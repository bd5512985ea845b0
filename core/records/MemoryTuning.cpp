#include "MemoryTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForLargePages()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MB come from the heap, and the heap keeps up to 1 GB
    // of free memory at its top before giving any back.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
}
