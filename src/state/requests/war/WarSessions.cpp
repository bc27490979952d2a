/*
 * Keeps the client's picture of each war up to date from replies and pushes. A battle is opened by
 * its Begin method, which sets the room, makes an empty model when asked and drops old notices;
 * each successful map reply is then merged into that model by the matching Sync method. Pushed
 * notices wait in one queue per war until the screen pops them, and final rewards go straight to a
 * dialog. The LMC and TDC maps share a model type and a profit rule but credit different totals.
 */
#include "state/requests/war/WarSessions.h"

#include "base/Numbers.h"
#include "data/text/TextData.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/rewards/GiftPack.h"
#include "state/models/siege/CoLoaSessionModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/models/war/TDCMatchesData.h"
#include "state/models/war/TDCModel.h"
#include "state/requests/IDialogs.h"
#include "state/requests/war/ArenaResponses.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/requests/war/WarResponses.h"

namespace velmor {

namespace {

/// A banner shows a notice for about 1.5 s, so a war's pushes never need more than this waiting; past it the oldest
/// go, keeping the news fresh and a flooding server from growing the queue.
constexpr size_t MaxQueuedNotices = 32;

int PopNotice(std::deque<std::string>& notices, std::string& msg)
{
    // Cleared first, so that an empty queue cannot leave the caller with its previous text.
    msg.clear();
    if (!notices.empty()) {
        msg = std::move(notices.front());
        notices.pop_front();
    }
    // Counted after the removal: three waiting notices give 2. Zero comes back both for the last
    // notice and for an empty queue, so the caller has to look at the text as well.
    return static_cast<int>(notices.size());
}

void QueueNotice(std::deque<std::string>& notices, const LmcEventNotifyResponse& response)
{
    if (!response.Success())
        return;
    notices.push_back(response.Msg);
    // The limit is applied after adding: the 33rd notice goes in, the first goes out, and 32
    // remain.
    while (notices.size() > MaxQueuedNotices)
        notices.pop_front();
}

// Picks the profit of the player's own side. With teamId 5, TeamA 5, TeamB 9 and profits 30 and
// 40, the result is 30. A negative profit counts as 0, and a player on neither side gets 0.
int ProfitOf(int teamId, const GuildWarMapModel& map, const GetMapResponse& response)
{
    const int profitA = map.TeamA() == teamId ? std::max(response.ProfitA, 0) : 0;
    const int profitB = map.TeamB() == teamId ? std::max(response.ProfitB, 0) : 0;
    return SaturatingAdd(profitA, profitB);
}

void ShowOutcome(IDialogs& dialogs, const LmcFinishedResponse& response, Text won, Text lost)
{
    if (response.Success())
        dialogs.ShowGiftRewards(response.Reward, TextData::getClientText(response.IsWin ? won : lost), true);
}

} // namespace

// A map reply that arrives after this finds no model and is dropped, since the battle Sync methods
// do not make one. The match list, the CoLoa registration and the arena fetch make theirs anew.
void WarSessions::Clear()
{
    GuildBattleId = TDCBattleId = CoLoaBattleId = CoLoaFlagIcon = CoLoaGuildId = 0;
    GuildBattleData = TDCBattleData = nullptr;
    TDCMatchInfo = nullptr;
    ArenaSession = nullptr;
    CoLoaBattleData = nullptr;
    CoLoaMoveInfo = nullptr;
    CoLoaRegisterData = nullptr;
    battleNotices = tdcNotices = coLoaNotices = {};
}

int WarSessions::PopBattleNotifyMessage(std::string& msg)
{
    return PopNotice(battleNotices, msg);
}

int WarSessions::PopTDCNotifyMessage(std::string& msg)
{
    return PopNotice(tdcNotices, msg);
}

int WarSessions::PopCoLoaWarNotifyMessage(std::string& msg)
{
    return PopNotice(coLoaNotices, msg);
}

void WarSessions::BeginGuildWarFetch(int roomId, bool init)
{
    // Without init the held map stays and takes the next change. A new object, rather than an
    // emptied one, leaves anyone still holding the old map undisturbed.
    if (init)
        GuildBattleData = MakeRef<GuildWarMapModel>();
    GuildBattleId = roomId;
    battleNotices.clear();
}

void WarSessions::SyncGuildWarBattle(const GetMapResponse& response)
{
    if (!response.Success() || !GuildBattleData)
        return;
    // Comes before ProfitOf, which reads the teams from the map: a map just made by init learns
    // them only from this change.
    GuildBattleData->Sync(response.Data);
    const int profit = ProfitOf(player.Client().CommunicationData().GuildId(), *GuildBattleData, response);
    BattleModel& own = player.Client().BattleData();
    // The profit is a gain, not a new total, so handling one reply twice would credit it twice.
    // The current and the peak amount rise together, and SaturatingAdd keeps them from wrapping
    // round.
    own.SyncPrimitve(BattleModel::LMC_CONG_HUAN, SaturatingAdd(own.LMC_CongHuan(), profit));
    own.SyncPrimitve(BattleModel::LMC_PEAK_CONG_HUAN, SaturatingAdd(own.LMC_PeakCongHuan(), profit));
}

void WarSessions::GuildWarBattleNotify(const LmcEventNotifyResponse& response)
{
    QueueNotice(battleNotices, response);
}

void WarSessions::ReceiveLMCFinishedReward(const LmcFinishedResponse& response)
{
    ShowOutcome(player.Dialogs(), response, Text::AllianceWarWon, Text::AllianceWarLost);
}

void WarSessions::ReceiveBossReward(const LMCBossRewardResponse& response)
{
    if (response.Success())
        player.Dialogs().ShowGiftRewards(response.Reward, response.Reward->Title(), true);
}

void WarSessions::HoldTDCMatches()
{
    if (!TDCMatchInfo)
        TDCMatchInfo = MakeRef<TDCMatchesData>();
}

void WarSessions::SyncTDCRoomData(const TDCFetchResponse& response)
{
    if (!response.Success())
        return;
    // Needed although the sender has already done it, because Clear may have run while the request
    // was under way.
    HoldTDCMatches();
    TDCMatchInfo->Sync(response.Members, response.StartAt);
}

void WarSessions::BeginTDCFetch(int roomId, bool init)
{
    if (init)
        TDCBattleData = MakeRef<GuildWarMapModel>();
    TDCBattleId = roomId;
    tdcNotices.clear();
}

void WarSessions::SyncTDCWarBattle(const GetMapResponse& response)
{
    if (!response.Success() || !TDCBattleData)
        return;
    TDCBattleData->Sync(response.Data);
    TDCModel& own = player.Client().BattleData().TDCData();
    // The side is found by the player's TDC team, where the LMC war uses the guild id.
    own.AddMerit(ProfitOf(own.TeamId(), *TDCBattleData, response));
}

void WarSessions::ReceiveTDCBattleNotify(const LmcEventNotifyResponse& response)
{
    QueueNotice(tdcNotices, response);
}

void WarSessions::ReceiveTDCFinishedReward(const LmcFinishedResponse& response)
{
    ShowOutcome(player.Dialogs(), response, Text::DovavOzuWarWon, Text::DovavOzuWarLost);
}

void WarSessions::ReceiveArenaFetch(const ArenaFetchDataResponse& response, bool init)
{
    if (!response.Success())
        return;
    // An init fetch of the session already held keeps its model: with session 7 held, a reply for
    // 7 is merged and one for 8 starts afresh. The null test comes first because Id is read from
    // the model.
    if (!ArenaSession || (init && response.SessionId() != ArenaSession->Id()))
        ArenaSession = MakeRef<ArenaSessionModel>();
    SyncArenaData(response);
}

void WarSessions::SyncArenaData(const ArenaFetchDataResponse& response)
{
    if (response.Success() && ArenaSession)
        ArenaSession->Sync(response.Data);
}

void WarSessions::HoldCoLoaRegistration()
{
    if (!CoLoaRegisterData)
        CoLoaRegisterData = MakeRef<velmor::CoLoaRegisterData>();
}

void WarSessions::SyncCoLoaRegister(const CLFetchRegisterDataResponse& response)
{
    if (!response.Success())
        return;
    HoldCoLoaRegistration();
    // The holder object stays the same while its Data is replaced, so a reader can compare Version
    // to notice news.
    ++CoLoaRegisterData->Version;
    CoLoaRegisterData->Data = MakeRef<CLFetchRegisterDataResponse>(response);
}

void WarSessions::BeginCoLoaFetch(int roomId, bool init)
{
    if (init)
        CoLoaBattleData = MakeRef<CoLoaSessionModel>();
    CoLoaBattleId = roomId;
    coLoaNotices.clear();
}

void WarSessions::SyncCoLoaBattle(const CLGetMapResponse& response)
{
    if (!response.Success() || !CoLoaBattleData)
        return;
    // A copy is kept because the step must outlive the message. It is published only after it has
    // been applied, so whoever reads CoLoaMoveInfo finds the map already moved on.
    auto step = MakeRef<CLGetMapResponse>(response);
    step->SyncMap(*CoLoaBattleData);
    CoLoaMoveInfo = step;
}

void WarSessions::ReceiveCoLoaBattleNotify(const LmcEventNotifyResponse& response)
{
    QueueNotice(coLoaNotices, response);
}

void WarSessions::ReceiveCoLoaBattleFinishedReward(const LmcFinishedResponse& response)
{
    ShowOutcome(player.Dialogs(), response, Text::CoLoaSiegeWon, Text::CoLoaSiegeLost);
}

void WarSessions::ReceiveCoLoaOwner(const CLNotifyOwnerResponse& response)
{
    CoLoaFlagIcon = response.CoLoaFlagIcon;
}

} // namespace velmor
