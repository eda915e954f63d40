/*
 * Replaces the global new and delete operators so that two process-wide counters follow the heap:
 * the bytes held now and the highest value since the last reset. The operators go through allocate
 * and release, which add and subtract the same measure of a block. To measure an operation, read
 * heapBytesNow, call resetHeapPeak, run it, and subtract the first reading from heapBytesPeak.
 */
#include "bench/app/allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> now{0};
std::atomic<std::int64_t> peak{0};

void* allocate(std::size_t size) {
    // malloc(0) may return null, which would pass for a failure here, so an empty request asks for
    // one byte.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    // The usable size, since that is what the matching free gives back.
    const auto bytes = static_cast<std::int64_t>(malloc_usable_size(p));
    const std::int64_t held = now.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::int64_t high = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads high, so the loop ends once this thread has stored its value or
    // another has stored one at least as large.
    while (held > high && !peak.compare_exchange_weak(high, held, std::memory_order_relaxed)) {
    }
    return p;
}

void release(void* p) noexcept {
    if (!p) return;
    // The size has to be read before free, after which the block may not be looked at.
    now.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

} // namespace

namespace bench {

std::int64_t heapBytesNow() {
    return now.load(std::memory_order_relaxed);
}
void resetHeapPeak() {
    peak.store(now.load(std::memory_order_relaxed), std::memory_order_relaxed);
}
std::int64_t heapBytesPeak() {
    return peak.load(std::memory_order_relaxed);
}

} // namespace bench

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    release(p);
}
