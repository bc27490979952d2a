#include "state/requests/account/AccountResponses.h"

namespace velmor {
namespace {

// 2100-01-01 00:00 UTC.
constexpr int64_t LatestServerTime = 4102444800;

} // namespace

void LoginResponse::DecodeMsg(const MsgDecode& de)
{
    // The clock, the resources projected to the present and every timer follow this time, so a success that
    // carries one no server could mean is a failure: the clock keeps what it had.
    const int64_t sent = de.getLong(0);
    if (Success() && (sent < 0 || sent > LatestServerTime - MsgDecode::ServerEpoch)) {
        NetMsg.Status = STATUS_IMPOSSIBLE_TIME;
        NetMsg.MsgError = ImpossibleTimeError;
    }
    Time = de.getUnixTime(0);
    UserId = de.getString(1);
    RoleId = de.getString(2);
    Session = de.getString(3);
    LockTo = de.getUnixTime(4);
    ServerVersion = de.getInt(5);
    IsNewVersion = de.getBoolean(6);
    IsBanIAP = de.getBoolean(7);
}

void RoleCreateResponse::DecodeMsg(const MsgDecode& de)
{
    RoleId = de.getString(0);
    KingdomId = de.getInt(1);
}

void TriggerResponse::DecodeFields(const MsgDecode& de)
{
    CoLoaFlagIcon = de.getInt(1);
    CoLoaGuildId = de.getInt(2);
}

} // namespace velmor
