#pragma once

#include <memory>
#include <memory_resource>

namespace velmor {

/// Holds everything decoded from one payload and frees it at once. No destructors are run.
class MsgArena : public std::enable_shared_from_this<MsgArena> {
public:
    explicit MsgArena(size_t payloadSize) : memory(MinimumBlock + payloadSize * TypicalGrowth) {}

    template <class T>
    T* Allocate(size_t count)
    {
        return static_cast<T*>(memory.allocate(count * sizeof(T), alignof(T)));
    }

private:
    static constexpr size_t MinimumBlock = 256;
    /// Decoded size over wire size, so that most messages need a single block.
    static constexpr size_t TypicalGrowth = 5;

    std::pmr::monotonic_buffer_resource memory;
};

} // namespace velmor
