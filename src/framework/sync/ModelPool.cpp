#include "framework/sync/ModelPool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace velmor::ModelPool {
namespace {

constexpr size_t Granule = 16;
constexpr size_t ClassCount = LargestBlock / Granule;
constexpr size_t SlabSize = 64 * 1024;

struct FreeBlock {
    FreeBlock* Next;
};

// Slabs are never returned, so a block may be freed on any thread and reused there. They are listed here so that
// they stay reachable for a leak checker.
struct Slabs {
    std::mutex Mutex;
    std::vector<std::unique_ptr<std::byte[]>> All;
};

Slabs& AllSlabs()
{
    static auto* slabs = new Slabs;
    return *slabs;
}

struct ThreadPool {
    std::array<FreeBlock*, ClassCount> Free{};
    std::byte* Next = nullptr;
    size_t Left = 0;

    void* Carve(size_t size)
    {
        if (Left < size) {
            // The end of the slab is too small for this class, but not for a smaller one.
            if (Left > 0)
                Push(Next, Left);
            auto slab = std::make_unique_for_overwrite<std::byte[]>(SlabSize);
            Next = slab.get();
            Left = SlabSize;
            Slabs& slabs = AllSlabs();
            const std::lock_guard lock(slabs.Mutex);
            slabs.All.push_back(std::move(slab));
        }
        void* block = Next;
        Next += size;
        Left -= size;
        return block;
    }

    void Push(void* block, size_t size)
    {
        FreeBlock*& head = Free[size / Granule - 1];
        head = new (block) FreeBlock{head};
    }
};

thread_local ThreadPool pool;

size_t Rounded(size_t size)
{
    return (size + Granule - 1) / Granule * Granule;
}

// Under the address sanitizer every record has memory of its own, so that a use after its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif
#else
constexpr bool Pooled = true;
#endif

} // namespace

void* Allocate(size_t size)
{
    if (!Pooled || size == 0 || size > LargestBlock)
        return ::operator new(size);
    size = Rounded(size);
    FreeBlock*& head = pool.Free[size / Granule - 1];
    if (FreeBlock* block = head) {
        head = block->Next;
        return block;
    }
    return pool.Carve(size);
}

void Free(void* block, size_t size) noexcept
{
    if (!Pooled || size == 0 || size > LargestBlock) {
        ::operator delete(block);
        return;
    }
    pool.Push(block, Rounded(size));
}

} // namespace velmor::ModelPool
