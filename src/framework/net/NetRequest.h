#pragma once

#include "framework/net/Request.h"

namespace velmor {

/// A request with its envelope, ready to be written.
class NetRequest {
public:
    static NetRequest Create(int64_t requestId, std::string_view session, Request request);

    explicit NetRequest(Bytes payload);

    const Bytes& ToArray() const { return bytes; }

private:
    Bytes bytes;
};

} // namespace velmor
