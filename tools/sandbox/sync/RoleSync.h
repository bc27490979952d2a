#pragma once

#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/BattleRecords.h"
#include "sandbox/world/CopyOnWrite.h"

#include <optional>
#include <vector>

namespace velmor::sandbox {

struct Role;

/// Keeps one client's copy of a role up to date. Each child of `ClientModel` is sent whole when any of it differs.
class RoleSync {
public:
    /// The sync elements that this client has not seen: all of them at the first call.
    std::vector<FBEncode> Changes(const Role& role);

private:
    bool IsBattleAsSent(const Role& role);

    std::vector<Bytes> sent;
    /// The battle records as last sent, shared with the role: a change to the role's records makes them its own.
    std::optional<CopyOnWrite<BattleRecords>> sentRecords;
    Bytes sentArmy;
};

} // namespace velmor::sandbox
