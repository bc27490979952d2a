#pragma once

#include "framework/net/codec/FBEncode.h"

#include <optional>

namespace velmor {

/// A command and its own fields. Only a heartbeat has no payload.
struct Request {
    Request(int command, std::optional<FBEncode> requestData) : cmd(command), Data(std::move(requestData)) {}

    int cmd;
    std::optional<FBEncode> Data;
};

} // namespace velmor
