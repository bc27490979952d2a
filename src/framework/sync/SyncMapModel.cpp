#include "framework/sync/SyncMapModel.h"

namespace velmor {
namespace {

// Only the key and the int types that an int header can come in: anything else is left to the decoded view.
std::optional<int> ReadLeadingInt(TovBinaryReader& fields, int key)
{
    if (readVarInt(fields) != key)
        return std::nullopt;
    const auto type = static_cast<WireType>(fields.ReadByte());
    if (type == WireType::Int)
        return readVarInt(fields);
    if (type == WireType::NegativeInt)
        return decodeZigZag32(readVarInt(fields));
    return std::nullopt;
}

} // namespace

std::optional<SyncMapHeader::Header> SyncMapHeader::ReadLeadingHeader(TovBinaryReader& fields)
{
    try {
        const std::optional<int> id = ReadLeadingInt(fields, PROP_HEADER_ID);
        if (!id)
            return std::nullopt;
        const std::optional<int> state = ReadLeadingInt(fields, PROP_HEADER_SYNC_STATE);
        if (!state)
            return std::nullopt;
        return Header{*id, *state};
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

} // namespace velmor
