#include "framework/net/codec/WireFormat.h"

#include <array>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMOR_BLOCK_VARINTS 1
#endif

namespace velmor {

#if VELMOR_BLOCK_VARINTS
namespace {

// A run of numbers of one or two bytes is read in chunks of eight bytes at fixed places, so that no chunk waits for
// the one before it to be parsed. A continuing byte always starts a number of two, which ends with the next byte;
// each number is read in the chunk where it ends. A chunk is read from a window that starts one byte before it, so
// that the window's first bit says whether the chunk's first byte ends a number begun in the chunk before.
constexpr size_t ChunkBytes = 8;
constexpr unsigned WindowBits = ChunkBytes + 1;
constexpr unsigned WindowMask = (1u << WindowBits) - 1;

// For each pattern of continuing bits in a window: where the two bytes of each number that ends in the chunk go in
// its 16-bit lane, and how many numbers end there.
struct Split {
    std::array<uint8_t, 16> Shuffle;
    uint8_t Count;
};

// A lane byte that the shuffle fills with zero.
constexpr uint8_t Zero = 0x80;

constexpr Split SplitOf(unsigned continuing)
{
    Split split{};
    split.Shuffle.fill(Zero);
    size_t count = 0;
    for (unsigned byte = 1; byte < WindowBits; ++byte) {
        if ((continuing >> byte & 1) != 0)
            continue;
        const bool twoBytes = (continuing >> (byte - 1) & 1) != 0;
        split.Shuffle[2 * count] = static_cast<uint8_t>(twoBytes ? byte - 1 : byte);
        if (twoBytes)
            split.Shuffle[2 * count + 1] = static_cast<uint8_t>(byte);
        ++count;
    }
    split.Count = static_cast<uint8_t>(count);
    return split;
}

constexpr auto MakeSplits()
{
    std::array<Split, 1u << WindowBits> splits{};
    for (unsigned continuing = 0; continuing < splits.size(); ++continuing)
        splits[continuing] = SplitOf(continuing);
    return splits;
}

constexpr auto Splits = MakeSplits();

// The window of the chunk at `chunk`. The first chunk's byte before it is taken as a byte that starts nothing, and
// not loaded: the run may start its buffer.
[[gnu::target("ssse3")]] inline __m128i LoadWindow(const uint8_t* chunk, const uint8_t* first)
{
    if (chunk == first)
        return _mm_slli_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(first)), 1);
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk - 1));
}

// Eight ints from the lanes of the numbers that end in a chunk, the first in the lowest.
[[gnu::target("ssse3")]] inline void StoreChunk(__m128i bytes, const Split& split, int32_t* out)
{
    const __m128i lanes =
        _mm_shuffle_epi8(bytes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(split.Shuffle.data())));
    const __m128i value =
        _mm_or_si128(_mm_and_si128(lanes, _mm_set1_epi16(VarIntMask)),
                     _mm_and_si128(_mm_srli_epi16(lanes, 1), _mm_set1_epi16(VarIntMask << VarIntBits)));
    // Fourteen bits at most, so the zigzag is undone in sixteen and the sign then spread to thirty-two.
    const __m128i sign = _mm_sub_epi16(_mm_setzero_si128(), _mm_and_si128(value, _mm_set1_epi16(1)));
    const __m128i decoded = _mm_xor_si128(_mm_srli_epi16(value, 1), sign);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_srai_epi32(_mm_unpacklo_epi16(decoded, decoded), 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_srai_epi32(_mm_unpackhi_epi16(decoded, decoded), 16));
}

// Two continuing bytes in a row start a number of three bytes or more.
constexpr bool HoldsALongerNumber(unsigned continuing)
{
    return (continuing & continuing >> 1) != 0;
}

[[gnu::target("ssse3")]] size_t ReadShortZigZagIntChunks(const uint8_t*& position, const uint8_t* end,
                                                         const uint8_t* readable, size_t wanted, int32_t* out)
{
    const uint8_t* const first = position;
    const uint8_t* chunk = first;
    size_t done = 0;
    bool carried = false;
    // While eight numbers are still wanted, every byte of a chunk is the run's, and the next chunk starts eight bytes
    // on whatever this one holds. Sixteen bytes from the chunk's start are loaded.
    while (wanted - done >= ChunkBytes && end - chunk >= static_cast<ptrdiff_t>(ChunkBytes) && readable - chunk >= 16) {
        const __m128i bytes = LoadWindow(chunk, first);
        const unsigned continuing = static_cast<unsigned>(_mm_movemask_epi8(bytes)) & WindowMask;
        if (HoldsALongerNumber(continuing))
            break;
        const Split& split = Splits[continuing];
        StoreChunk(bytes, split, out + done);
        done += split.Count;
        carried = (continuing >> ChunkBytes & 1) != 0;
        chunk += ChunkBytes;
    }
    // A number begun in the last chunk read is read again with the rest.
    position = carried ? chunk - 1 : chunk;
    return done;
}

bool CanShuffleBytes()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3");
}

const bool canShuffleBytes = CanShuffleBytes();

} // namespace

size_t ReadShortZigZagInts(const uint8_t*& at, const uint8_t* end, const uint8_t* readable, size_t wanted, int32_t* out)
{
    return canShuffleBytes ? ReadShortZigZagIntChunks(at, end, readable, wanted, out) : 0;
}

#else

size_t ReadShortZigZagInts(const uint8_t*&, const uint8_t*, const uint8_t*, size_t, int32_t*)
{
    return 0;
}

#endif

} // namespace velmor
