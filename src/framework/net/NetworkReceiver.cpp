#include "framework/net/NetworkReceiver.h"

#include "framework/net/codec/TovBinaryReader.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velmor {
namespace {

constexpr size_t MaxLengthBytes = 4;
constexpr uint64_t MaxPayloadLength = std::numeric_limits<int32_t>::max();
constexpr size_t LargestReservation = 16 << 20;
/// A frame this large that arrives alone is kept where it arrived: its message takes over the buffer instead of a
/// copy of it.
constexpr size_t KeptFromBytes = 64 * 1024;

} // namespace

void NetworkReceiver::Receive(std::span<const uint8_t> chunk, std::vector<MsgDecode>& listMsgs)
{
    if (isError)
        return;
    stream.insert(stream.end(), chunk.begin(), chunk.end());

    TovBinaryReader reader(stream);
    size_t unfinished = stream.size();
    for (;;) {
        const bool atStart = reader.available() == stream.size();
        const auto payload = ReadMsg(reader);
        if (!payload)
            break;
        unfinished = reader.available();
        MsgDecode& message = listMsgs.emplace_back();
        if (!leftEncoded) {
            message.decode(*payload);
        } else if (atStart && unfinished == 0 && payload->size() >= KeptFromBytes) {
            const auto payloadAt = static_cast<size_t>(payload->data() - stream.data());
            message.decodeLeavingEncoded(std::exchange(stream, {}), payloadAt, *leftEncoded);
            break;
        } else {
            message.decodeLeavingEncoded(*payload, *leftEncoded);
        }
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
