#pragma once
// The allocator setting of the program: memory freed by a large page (a
// million lines take about 180 MB, a look-up or an edit copies tens of MB)
// stays with the process for the next use instead of going back to the
// system and being faulted in page by page again. The program calls it once
// before its first page; the benchmarks do the same.
void KeepFreedMemoryForLargePages();
