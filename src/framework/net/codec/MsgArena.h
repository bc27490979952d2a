#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace velmor {

/// Holds everything decoded from one payload and frees it at once. No destructors are run.
class MsgArena : public std::enable_shared_from_this<MsgArena> {
public:
    explicit MsgArena(size_t payloadSize);

    template <class T>
    T* Allocate(size_t count)
    {
        static_assert(alignof(T) <= Alignment);
        const size_t size = (count * sizeof(T) + Alignment - 1) / Alignment * Alignment;
        if (size > spaceLeft)
            AddBlock(size);
        void* place = next;
        next += size;
        spaceLeft -= size;
        return static_cast<T*>(place);
    }

    /// Keeps these bytes for as long as the arena lives, where they are.
    const uint8_t* Adopt(std::vector<uint8_t>&& bytes) { return adopted.emplace_back(std::move(bytes)).data(); }

private:
    static constexpr size_t Alignment = 8;

    void AddBlock(size_t atLeast);

    size_t blockSize;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::vector<std::vector<uint8_t>> adopted;
    std::byte* next = nullptr;
    size_t spaceLeft = 0;
};

} // namespace velmor
