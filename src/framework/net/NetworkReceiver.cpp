#include "framework/net/NetworkReceiver.h"

#include "framework/net/codec/TovBinaryReader.h"

#include <algorithm>
#include <limits>

namespace velmor {
namespace {

constexpr size_t MaxLengthBytes = 4;
constexpr uint64_t MaxPayloadLength = std::numeric_limits<int32_t>::max();
constexpr size_t LargestReservation = 16 << 20;

} // namespace

void NetworkReceiver::Receive(std::span<const uint8_t> chunk, std::vector<MsgDecode>& listMsgs)
{
    if (isError)
        return;
    stream.insert(stream.end(), chunk.begin(), chunk.end());

    TovBinaryReader reader(stream);
    size_t unfinished = stream.size();
    while (const auto payload = ReadMsg(reader)) {
        if (leftEncoded)
            listMsgs.emplace_back().decodeLeavingEncoded(*payload, *leftEncoded);
        else
            listMsgs.emplace_back().decode(*payload);
        unfinished = reader.available();
    }
    stream.erase(stream.begin(), stream.end() - static_cast<ptrdiff_t>(isError ? 0 : unfinished));
    // A frame of megabytes then comes in without being moved at each doubling of its buffer. Only so much is taken on
    // a header's word: the bytes themselves must follow for more.
    if (!isError)
        stream.reserve(std::min(awaited, LargestReservation));
}

std::optional<std::span<const uint8_t>> NetworkReceiver::ReadMsg(TovBinaryReader& reader)
{
    awaited = 0;
    if (reader.available() == 0)
        return std::nullopt;
    const size_t lengthBytes = reader.ReadByte();
    isError = lengthBytes < 1 || lengthBytes > MaxLengthBytes;
    if (isError || reader.available() < lengthBytes)
        return std::nullopt;
    const uint64_t length = reader.ReadUnsignedBE(lengthBytes);
    isError = length > MaxPayloadLength;
    if (isError)
        return std::nullopt;
    if (reader.available() < length) {
        awaited = 1 + lengthBytes + length;
        return std::nullopt;
    }
    return reader.ReadBytes(length);
}

} // namespace velmor
