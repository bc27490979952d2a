#include "state/requests/account/AccountResponses.h"

namespace velmor {

void LoginResponse::DecodeMsg(const MsgDecode& de)
{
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
