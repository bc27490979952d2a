#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

struct LoginResponse : MsgReceiveResponse {
    /// A success whose time is not a number, is negative or lies past 2100 fails with this status.
    static constexpr int STATUS_IMPOSSIBLE_TIME = -3;
    static constexpr const char* ImpossibleTimeError = "The server sent an impossible time!";

    int64_t Time = 0;
    std::string UserId;
    /// Empty while the account has no role on this server.
    std::string RoleId;
    std::string Session;
    int64_t LockTo = 0;
    int ServerVersion = 0;
    bool IsNewVersion = false;
    bool IsBanIAP = false;

private:
    void DecodeMsg(const MsgDecode& de) override;
};

struct RoleCreateResponse : MsgReceiveResponse {
    std::string RoleId;
    int KingdomId = 0;

private:
    void DecodeMsg(const MsgDecode& de) override;
};

/// The role itself is this push's sync data.
struct RoleLoadResponse : MsgReceiveResponse {};

struct TriggerResponse : SuccessResponse {
    int CoLoaFlagIcon = 0;
    int CoLoaGuildId = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct GiftCodeAppleResponse : RewardResponse {};

} // namespace velmor
