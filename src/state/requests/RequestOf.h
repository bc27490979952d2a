#pragma once

#include "framework/net/Request.h"
#include "state/requests/Command.h"

namespace velmor {

/// A request whose class fixes its command: `using ScoutRequest = RequestOf<Command::Scout>;`.
template <auto Id>
struct RequestOf : Request {
    explicit RequestOf(FBEncode fields) : Request(static_cast<int>(Id), std::move(fields)) {}
};

/// A request that serves several commands.
struct CommandRequest : Request {
    CommandRequest(Command command, FBEncode fields) : Request(static_cast<int>(command), std::move(fields)) {}
};

} // namespace velmor
