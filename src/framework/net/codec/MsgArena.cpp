#include "framework/net/codec/MsgArena.h"

#include <algorithm>

namespace velmor {
namespace {

// Decoded size over wire size, so that a small message needs a single block.
constexpr size_t TypicalGrowth = 8;
// Larger blocks would come fresh from the system each time, at the price of a fault for every page.
constexpr size_t MaxBlockSize = 64 * 1024;

} // namespace

MsgArena::MsgArena(size_t payloadSize) : blockSize(std::min(payloadSize * TypicalGrowth, MaxBlockSize)) {}

void MsgArena::AddBlock(size_t atLeast)
{
    const size_t size = std::max(atLeast, blockSize);
    next = blocks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(size)).get();
    spaceLeft = size;
}

} // namespace velmor
