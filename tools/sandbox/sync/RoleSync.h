#pragma once

#include "framework/net/codec/FBEncode.h"

#include <vector>

namespace velmor::sandbox {

struct Role;

/// Keeps one client's copy of a role up to date. Each child of `ClientModel` is sent whole when any of it differs.
class RoleSync {
public:
    /// The sync elements that this client has not seen: all of them at the first call.
    std::vector<FBEncode> Changes(const Role& role);

private:
    std::vector<Bytes> sent;
};

} // namespace velmor::sandbox
