/*
 * Serves one player's war values from the TDC model inside the session's client model, and sends
 * this war's requests through the same session. The value getters go through War(), which walks
 * from the session to the model at the moment of the call, so nothing is cached here. The
 * constructor gives the base class the commands that turn its shared requests into requests of
 * this war, while script pulls and notify messages use session calls of their own. Team icons come
 * from the map model passed in.
 */
#include "features/war/source/TDCBattleDataSource.h"

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

namespace {

// A team without a kingdom of its own stands for one of the corners.
constexpr int DefaultKingdomA = 1;
constexpr int DefaultKingdomB = 4;

// The reference points into the present client model, so it must be fetched anew for each use and
// not kept across a logout.
const TDCModel& War(const PlayerSession& player)
{
    return player.Client().BattleData().TDCData();
}

// An icon below 1 means no kingdom: 0 and -1 both give the fallback, while 1 and above come back
// unchanged.
int KingdomOr(int icon, int fallback)
{
    return icon < 1 ? fallback : icon;
}

} // namespace

// The braces fill Commands by position, so their order must follow its fields. All of them have
// the same type: two swapped entries would still compile and send the wrong command.
TDCBattleDataSource::TDCBattleDataSource(PlayerSession& session)
    : WarRequestsDataSource(session, {Command::TdcPullScript, Command::TdcSetupBattleForce, Command::TdcUseItem,
                                      Command::TdcPullTop, Command::TdcTile, Command::TdcMove, Command::TdcBuyItem,
                                      Command::TdcMakeMission})
{
}

int TDCBattleDataSource::Version() const
{
    return War(player).Version();
}

int TDCBattleDataSource::TeamId() const
{
    return War(player).TeamId();
}

bool TDCBattleDataSource::ViewOnly() const
{
    return War(player).ViewOnly();
}

int TDCBattleDataSource::CongHuan() const
{
    return War(player).CongHuan();
}

int TDCBattleDataSource::Strong() const
{
    return War(player).Strong();
}

int TDCBattleDataSource::Position() const
{
    return War(player).Position();
}

int TDCBattleDataSource::LastAction() const
{
    return War(player).LastAction();
}

int TDCBattleDataSource::PeakCongHuan() const
{
    return War(player).PeakCongHuan();
}

std::int64_t TDCBattleDataSource::LockTo() const
{
    return War(player).LockTo();
}

int TDCBattleDataSource::Title() const
{
    return War(player).Title();
}

std::int64_t TDCBattleDataSource::DiedAt() const
{
    return War(player).DiedAt();
}

const ArmyForceParams& TDCBattleDataSource::WarForce() const
{
    return War(player).WarForce();
}

const SyncArrayObject<HeroModel>& TDCBattleDataSource::WarHeroes() const
{
    return War(player).WarHeroes();
}

const GuildWarBattleDataSource::IntMap& TDCBattleDataSource::ResBoughtItems() const
{
    return War(player).ResBoughtItems();
}

const GuildWarBattleDataSource::IntMap& TDCBattleDataSource::CashBoughtItems() const
{
    return War(player).CashBoughtItems();
}

const GuildWarBattleDataSource::IntMap& TDCBattleDataSource::DelayItems() const
{
    return War(player).DelayItems();
}

const GuildWarBattleDataSource::IntMap& TDCBattleDataSource::Items() const
{
    return War(player).Items();
}

void TDCBattleDataSource::PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse)
{
    player.NET_TDCPullScript(scriptId, roomId, onResponse);
}

Sprite TDCBattleDataSource::GetTeamAIcon(const GuildWarMapModel& battleData) const
{
    return UIHelper::GetKingdomIcon(KingdomOr(battleData.TeamAIcon(), DefaultKingdomA));
}

Sprite TDCBattleDataSource::GetTeamBIcon(const GuildWarMapModel& battleData) const
{
    // The fallback differs from team A's, so two teams with icon 0 show kingdoms 1 and 4, not the
    // same one twice.
    return UIHelper::GetKingdomIcon(KingdomOr(battleData.TeamBIcon(), DefaultKingdomB));
}

int TDCBattleDataSource::PopBattleNotifyMsg(std::string& msg)
{
    return player.Wars().PopTDCNotifyMessage(msg);
}

} // namespace velmor
