/*
 * Sends the requests that the wars have in common. Each method hands its arguments and callback to
 * a session call and adds the matching entry of `commands`, which the derived source chose at
 * construction, so the same code serves different wars. Nothing is checked, stored or retried at
 * this level.
 */
#include "features/war/source/WarRequestsDataSource.h"

#include "state/PlayerSession.h"

namespace velmor {

void WarRequestsDataSource::SetupBattleForce(int roomId, const ArmyForceParams& forcesData, Callback<bool> onResponse)
{
    player.NET_SetupGuildBattleForce(roomId, forcesData, onResponse, commands.setupForce);
}

void WarRequestsDataSource::UseItem(int itemId, const std::vector<int>& options, Callback<bool> onResponse)
{
    player.NET_LMCUseItem(itemId, options, onResponse, commands.useItem);
}

void WarRequestsDataSource::PullTop(int roomId, int guildId, int version,
                                    Callback<const LmcPullTopResponse&> onResponse)
{
    player.NET_LMCPullTop(roomId, guildId, version, onResponse, commands.pullTop);
}

void WarRequestsDataSource::GetTile(int roomId, int tileId, int version, Callback<const GetTileResponse&> onResponse)
{
    player.NET_LMC_GetTile(roomId, tileId, version, onResponse, commands.getTile);
}

// `isSkip` and `skipCash` are independent arguments here and reach the session exactly as given,
// so keeping the two consistent is up to the caller.
void WarRequestsDataSource::MoveTile(int roomId, int tileId, bool isSkip, int skipCash,
                                     Callback<const LMCMoveResponse&> onResponse)
{
    player.NET_LMC_MoveTile(roomId, tileId, isSkip, skipCash, onResponse, commands.moveTile);
}

void WarRequestsDataSource::BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse)
{
    player.NET_LMCBuyItem(shopId, quantity, cash, onResponse, commands.buyItem);
}

void WarRequestsDataSource::MakeMission(int roomId, int missionId, int tileId, Callback<bool> onResponse)
{
    player.NET_LMCMakeMission(roomId, missionId, tileId, onResponse, commands.makeMission);
}

} // namespace velmor
