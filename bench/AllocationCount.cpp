/*
 * Counts heap requests by standing in for malloc, calloc, realloc and free and for the global new
 * and delete, passing each one on to glibc. The counters belong to the calling thread, so they
 * need no lock. Because new itself goes through malloc, one new raises both counts.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

// glibc's allocator, under the names that it keeps for programs that replace the public ones.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void __libc_free(void* memory);
}

namespace {

thread_local std::int64_t allocations = 0;
thread_local std::int64_t heapAllocations = 0;

} // namespace

std::int64_t velmor::AllocationCount()
{
    return allocations;
}

std::int64_t velmor::HeapAllocationCount()
{
    return heapAllocations;
}

extern "C" {

void* malloc(std::size_t size)
{
    ++heapAllocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    ++heapAllocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size)
{
    ++heapAllocations;
    return __libc_realloc(memory, size);
}

void free(void* memory)
{
    __libc_free(memory);
}

} // extern "C"

void* operator new(std::size_t size)
{
    ++allocations;
    // malloc may answer null for zero bytes, but new must not, so an empty request asks for one.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
