#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

class GuildMember;
class GuildWarMapTileModel;
class GuildWarRoomModel;

struct FetchListRoomResponse : SuccessResponse {
    std::vector<Ref<GuildWarRoomModel>> ListRoom;
    /// The number of rooms on all pages.
    int BoardSize = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct TDCFetchResponse : SuccessResponse {
    /// For each match, how many have joined and when it starts.
    std::vector<int> Members;
    std::vector<int64_t> StartAt;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct GetMapResponse : SuccessResponse {
    /// A change to the model that the session holds. It points into this message, and may be null.
    const MsgDecode* Data = nullptr;
    int ProfitA = 0;
    int ProfitB = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct GetTileResponse : SuccessResponse {
    Ref<GuildWarMapTileModel> Tile;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct LMCMoveResponse : ScriptResponse {};

struct LmcPullScriptResponse : ScriptResponse {};

struct LmcPullTopResponse : SuccessResponse {
    /// Most points first.
    std::vector<Ref<GuildMember>> TopData;
    int Version = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct LmcEventNotifyResponse : SuccessResponse {
    std::string Msg;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct LmcFinishedResponse : SuccessResponse {
    bool IsWin = false;
    Ref<GiftPack> Reward;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct BuyLMCItemResponse : RewardResponse {};
struct LMCBossRewardResponse : RewardResponse {};

} // namespace velmor
