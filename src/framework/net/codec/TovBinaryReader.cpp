/*
 * Builds numbers from big-endian bytes by shifting, whatever the machine's own byte order. The
 * typed reads end in ReadUnsignedBE, whose ReadBytes checks the whole width first, so a failed
 * read leaves the position unchanged.
 */
#include "framework/net/codec/TovBinaryReader.h"

#include <bit>
#include <stdexcept>

namespace velmor {

int16_t TovBinaryReader::ReadInt16BE()
{
    return static_cast<int16_t>(ReadUnsignedBE(sizeof(int16_t)));
}

int32_t TovBinaryReader::ReadInt32BE()
{
    return static_cast<int32_t>(ReadUnsignedBE(sizeof(int32_t)));
}

float TovBinaryReader::ReadFloatBE()
{
    return std::bit_cast<float>(ReadInt32BE());
}

double TovBinaryReader::ReadDoubleBE()
{
    return std::bit_cast<double>(ReadUnsignedBE(sizeof(double)));
}

uint64_t TovBinaryReader::ReadUnsignedBE(size_t byteCount)
{
    uint64_t value = 0;
    // Bytes 1 and 2 give 1 << 8 | 2, which is 258.
    for (const uint8_t byte : ReadBytes(byteCount))
        value = value << 8 | byte;
    return value;
}

void TovBinaryReader::ThrowEndOfData()
{
    throw std::out_of_range("Read past the end of the data");
}

} // namespace velmor
