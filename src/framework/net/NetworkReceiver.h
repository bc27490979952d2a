#pragma once

#include "framework/net/codec/MsgDecode.h"

#include <optional>

namespace velmor {

class TovBinaryReader;

/// Reassembles the frames of one connection from chunks of any size.
class NetworkReceiver {
public:
    NetworkReceiver() = default;
    /// Leaves the elements of this object array of each message encoded, for a sync straight from their bytes.
    explicit NetworkReceiver(int encodedKey) : leftEncoded(encodedKey) {}

    /// Appends a message for each frame that the chunk completes, also when its payload is damaged.
    void Receive(std::span<const uint8_t> chunk, std::vector<MsgDecode>& listMsgs);

    /// After a bad header no later frame can be found, so everything that follows is dropped.
    bool IsError() const { return isError; }
    /// Whether bytes of a frame wait for the rest of it.
    bool HasUnfinishedFrame() const { return !stream.empty(); }

private:
    std::optional<std::span<const uint8_t>> ReadMsg(TovBinaryReader& reader);

    /// The bytes of the frame in progress.
    std::vector<uint8_t> stream;
    /// The size of the frame in progress, once its header is in.
    size_t awaited = 0;
    bool isError = false;
    std::optional<int> leftEncoded;
};

} // namespace velmor
