/*
 * Supplies the tile map with the values and requests of the war between two guilds. Most getters
 * read straight through the player session to the battle model and keep nothing here, so each call
 * gives the present value. The team id, the title and the items come from other models, and
 * notices come from the session's war state. Requests other than PullScript are left to the base
 * class, which gets this war's commands from the constructor.
 */
#include "features/war/source/LMCBattleDataSource.h"

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/requests/guild/GuildState.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

namespace {

// Shared way to the battle model. It returns a reference, so getters that hand out parts of the
// model point into the model itself and not into a temporary.
const BattleModel& Battle(const PlayerSession& player)
{
    return player.Client().BattleData();
}

} // namespace

// The commands are matched by position, so their order has to follow the base class's list; two
// swapped entries would still compile and send the wrong request.
LMCBattleDataSource::LMCBattleDataSource(PlayerSession& session)
    : WarRequestsDataSource(session, {Command::LmcPullScript, Command::LmcSetupBattleForce, Command::LmcUseItem,
                                      Command::LmcPullTop, Command::LmcTile, Command::LmcMove, Command::LmcBuyItem,
                                      Command::LmcMakeMission})
{
}

int LMCBattleDataSource::Version() const
{
    return Battle(player).Version();
}

// The guild's id serves as the team id, so it is the guild that decides which side is the
// player's.
int LMCBattleDataSource::TeamId() const
{
    return player.Client().CommunicationData().GuildId();
}

bool LMCBattleDataSource::ViewOnly() const
{
    return Battle(player).LMC_ViewOnly();
}

int LMCBattleDataSource::CongHuan() const
{
    return Battle(player).LMC_CongHuan();
}

int LMCBattleDataSource::Strong() const
{
    return Battle(player).LMC_Strength();
}

int LMCBattleDataSource::Position() const
{
    return Battle(player).LMC_Position();
}

int LMCBattleDataSource::LastAction() const
{
    return Battle(player).LMC_LastAction();
}

int LMCBattleDataSource::PeakCongHuan() const
{
    return Battle(player).LMC_PeakCongHuan();
}

std::int64_t LMCBattleDataSource::LockTo() const
{
    return Battle(player).LMC_LockTo();
}

int LMCBattleDataSource::Title() const
{
    // The guild data can be absent, and then the player counts as having no title.
    const auto& guild = player.Guild().GuildData;
    if (!guild)
        return GuildModel::NoTitle;
    return guild->GetTileOfMember(player.Client().IndexModel().UserId());
}

std::int64_t LMCBattleDataSource::DiedAt() const
{
    return Battle(player).LMC_DiedAt();
}

const ArmyForceParams& LMCBattleDataSource::WarForce() const
{
    return Battle(player).GuildWarForce();
}

const SyncArrayObject<HeroModel>& LMCBattleDataSource::WarHeroes() const
{
    return Battle(player).GuildWarHeroes();
}

const GuildWarBattleDataSource::IntMap& LMCBattleDataSource::ResBoughtItems() const
{
    return Battle(player).GuildWarResBoughtItems();
}

const GuildWarBattleDataSource::IntMap& LMCBattleDataSource::CashBoughtItems() const
{
    return Battle(player).GuildWarCashBoughtItems();
}

const GuildWarBattleDataSource::IntMap& LMCBattleDataSource::DelayItems() const
{
    return Battle(player).GuildWarDelayItems();
}

const GuildWarBattleDataSource::IntMap& LMCBattleDataSource::Items() const
{
    // Items are taken from the general inventory, while the purchases and delays above are kept in
    // the battle model.
    return player.Client().Inventory().Items();
}

void LMCBattleDataSource::PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse)
{
    player.NET_LMCPullScript(scriptId, roomId, onResponse);
}

Sprite LMCBattleDataSource::GetTeamAIcon(const GuildWarMapModel& battleData) const
{
    // In this war a side's icon number is a guild icon, so both sides are looked up among the
    // guild icons.
    return UIHelper::GetGuildIcon(battleData.TeamAIcon());
}

Sprite LMCBattleDataSource::GetTeamBIcon(const GuildWarMapModel& battleData) const
{
    return UIHelper::GetGuildIcon(battleData.TeamBIcon());
}

int LMCBattleDataSource::PopBattleNotifyMsg(std::string& msg)
{
    return player.Wars().PopBattleNotifyMessage(msg);
}

} // namespace velmor
