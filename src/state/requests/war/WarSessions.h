#pragma once

#include "base/Ref.h"

#include <deque>
#include <string>

namespace velmor {

class ArenaSessionModel;
class CoLoaSessionModel;
class GuildWarMapModel;
class PlayerSession;
class TDCMatchesData;
struct ArenaFetchDataResponse;
struct CLFetchRegisterDataResponse;
struct CLGetMapResponse;
struct CLNotifyOwnerResponse;
struct GetMapResponse;
struct LMCBossRewardResponse;
struct LmcEventNotifyResponse;
struct LmcFinishedResponse;
struct TDCFetchResponse;

struct CoLoaRegisterData {
    int Version = 0;
    /// Null until the first reply or push.
    Ref<const CLFetchRegisterDataResponse> Data;
};

/// The wars that the player watches. Each model is null until its fetch makes it; a later fetch may replace it,
/// but never empties it in place. Every receiver but the last ignores a failed message.
class WarSessions {
public:
    explicit WarSessions(PlayerSession& session) : player(session) {}

    /// Drops every war and its notices, for the next player.
    void Clear();

    /// Each takes the oldest notice, or an empty text, and returns how many still wait.
    int PopBattleNotifyMessage(std::string& msg);
    int PopTDCNotifyMessage(std::string& msg);
    int PopCoLoaWarNotifyMessage(std::string& msg);

    void BeginGuildWarFetch(int roomId, bool init);
    void SyncGuildWarBattle(const GetMapResponse& response);
    void GuildWarBattleNotify(const LmcEventNotifyResponse& response);
    void ReceiveLMCFinishedReward(const LmcFinishedResponse& response);
    /// Serves the DovavOzu war too.
    void ReceiveBossReward(const LMCBossRewardResponse& response);

    void HoldTDCMatches();
    void SyncTDCRoomData(const TDCFetchResponse& response);
    void BeginTDCFetch(int roomId, bool init);
    void SyncTDCWarBattle(const GetMapResponse& response);
    void ReceiveTDCBattleNotify(const LmcEventNotifyResponse& response);
    void ReceiveTDCFinishedReward(const LmcFinishedResponse& response);

    void ReceiveArenaFetch(const ArenaFetchDataResponse& response, bool init);
    void SyncArenaData(const ArenaFetchDataResponse& response);

    void HoldCoLoaRegistration();
    void SyncCoLoaRegister(const CLFetchRegisterDataResponse& response);
    void BeginCoLoaFetch(int roomId, bool init);
    void SyncCoLoaBattle(const CLGetMapResponse& response);
    void ReceiveCoLoaBattleNotify(const LmcEventNotifyResponse& response);
    void ReceiveCoLoaBattleFinishedReward(const LmcFinishedResponse& response);
    void ReceiveCoLoaOwner(const CLNotifyOwnerResponse& response);

    int GuildBattleId = 0;
    Ref<GuildWarMapModel> GuildBattleData;

    int TDCBattleId = 0;
    Ref<GuildWarMapModel> TDCBattleData;
    Ref<TDCMatchesData> TDCMatchInfo;

    Ref<ArenaSessionModel> ArenaSession;

    int CoLoaBattleId = 0;
    Ref<CoLoaSessionModel> CoLoaBattleData;
    /// The latest step of the siege.
    Ref<const CLGetMapResponse> CoLoaMoveInfo;
    Ref<velmor::CoLoaRegisterData> CoLoaRegisterData;
    /// The guild that holds the CoLoa castle.
    int CoLoaFlagIcon = 0;
    int CoLoaGuildId = 0;

private:
    PlayerSession& player;
    std::deque<std::string> battleNotices;
    std::deque<std::string> tdcNotices;
    std::deque<std::string> coLoaNotices;
};

} // namespace velmor
