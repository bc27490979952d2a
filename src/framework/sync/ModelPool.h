#pragma once

#include <cstddef>
#include <memory>

namespace velmor {

/// Memory for synchronised records and their children, which arrive by the thousand and go together. Freed blocks
/// are kept for the next records instead of going back through the general allocator, whose tidying of many small
/// blocks showed as a quarter of the time spent making records.
namespace ModelPool {

/// Larger requests go to the general allocator.
inline constexpr size_t LargestBlock = 512;

void* Allocate(size_t size);
void Free(void* block, size_t size) noexcept;
/// For the numbers of synchronised lists, which are kept in slabs apart from the records.
void* AllocateNumbers(size_t size);
void FreeNumbers(void* block, size_t size) noexcept;

} // namespace ModelPool

template <class T>
struct ModelAllocator {
    using value_type = T;

    ModelAllocator() = default;
    template <class U>
    ModelAllocator(const ModelAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t count) { return static_cast<T*>(ModelPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { ModelPool::Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const ModelAllocator<U>&) const noexcept
    {
        return true;
    }
};

/// A record made from the pool.
template <class T>
std::shared_ptr<T> MakeModel()
{
    return std::allocate_shared<T>(ModelAllocator<T>());
}

} // namespace velmor
