#include "framework/sync/ModelPool.h"

#include <algorithm>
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

// Blocks are handed out again in the order in which they were freed. A batch of records goes in the order in which
// it arrived, so the next batch gets each piece where its predecessor had it, and a pass over a batch walks memory
// in one direction.

// For record blocks, which are written as they are freed anyway: the link lives in the block.
class LinkedBlocks {
public:
    void* Take()
    {
        FreeBlock* block = first;
        if (block)
            first = block->Next;
        return block;
    }

    void Give(void* block)
    {
        auto* freed = new (block) FreeBlock{nullptr};
        if (first)
            last->Next = freed;
        else
            first = freed;
        last = freed;
    }

private:
    FreeBlock* first = nullptr;
    /// Meaningful only while `first` is not null.
    FreeBlock* last = nullptr;
};

// For lists of numbers, which nothing else reads when a record goes: the blocks are listed apart, so that freeing a
// batch leaves its lists untouched. The list lives as long as its thread, as the slabs do.
class ListedBlocks {
public:
    void* Take() { return head == tail ? nullptr : ring[head++ & (capacity - 1)]; }

    // A block that finds no room stays in its slab unused.
    void Give(void* block)
    {
        if (tail - head == capacity && !Grow())
            return;
        ring[tail++ & (capacity - 1)] = block;
    }

private:
    bool Grow()
    {
        const size_t grown = std::max<size_t>(256, 2 * capacity);
        auto* larger = static_cast<void**>(::operator new(grown * sizeof(void*), std::nothrow));
        if (!larger)
            return false;
        for (size_t i = 0; i < tail - head; ++i)
            larger[i] = ring[(head + i) & (capacity - 1)];
        tail -= head;
        head = 0;
        ::operator delete(ring);
        ring = larger;
        capacity = grown;
        return true;
    }

    /// A power of two in size; `head` and `tail` only grow, and are taken modulo it.
    void** ring = nullptr;
    size_t capacity = 0;
    size_t head = 0;
    size_t tail = 0;
};

template <class FreeBlocks>
struct ThreadPool {
    std::array<FreeBlocks, ClassCount> Free{};
    std::byte* Next = nullptr;
    size_t Left = 0;

    void* Take(size_t size)
    {
        if (void* block = Free[size / Granule - 1].Take())
            return block;
        return Carve(size);
    }

    void* Carve(size_t size)
    {
        if (Left < size) {
            // The end of the slab is too small for this class, but not for a smaller one.
            if (Left > 0)
                Give(Next, Left);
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

    void Give(void* block, size_t size) { Free[size / Granule - 1].Give(block); }
};

thread_local ThreadPool<LinkedBlocks> records;
// Slabs of their own: a pass over records that does not read their numbers, as freeing them, then skips the numbers.
thread_local ThreadPool<ListedBlocks> numbers;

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

bool Unpooled(size_t size)
{
    return !Pooled || size == 0 || size > LargestBlock;
}

} // namespace

void* Allocate(size_t size)
{
    return Unpooled(size) ? ::operator new(size) : records.Take(Rounded(size));
}

void Free(void* block, size_t size) noexcept
{
    if (Unpooled(size))
        ::operator delete(block);
    else
        records.Give(block, Rounded(size));
}

void* AllocateNumbers(size_t size)
{
    return Unpooled(size) ? ::operator new(size) : numbers.Take(Rounded(size));
}

void FreeNumbers(void* block, size_t size) noexcept
{
    if (Unpooled(size))
        ::operator delete(block);
    else
        numbers.Give(block, Rounded(size));
}

} // namespace velmor::ModelPool
