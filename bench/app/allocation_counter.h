#pragma once
// Counts the heap bytes the program holds, through a replaced global operator new, so that a
// benchmark can report the peak memory one operation takes.

#include <cstdint>

namespace bench {

std::int64_t heapBytesNow();
// Starts a new high-water mark at the current heap size.
void resetHeapPeak();
std::int64_t heapBytesPeak();

} // namespace bench
