#pragma once

#include "features/war/source/GuildWarBattleDataSource.h"
#include "state/requests/Command.h"

namespace velmor {

class PlayerSession;

/// The requests, which differ between the wars by their commands only.
class WarRequestsDataSource : public GuildWarBattleDataSource {
public:
    struct Commands {
        Command pullScript, setupForce, useItem, pullTop, getTile, moveTile, buyItem, makeMission;
    };

    void SetupBattleForce(int roomId, const ArmyForceParams& forcesData, Callback<bool> onResponse) override;
    void UseItem(int itemId, const std::vector<int>& options, Callback<bool> onResponse) override;
    void PullTop(int roomId, int guildId, int version, Callback<const LmcPullTopResponse&> onResponse) override;
    void GetTile(int roomId, int tileId, int version, Callback<const GetTileResponse&> onResponse) override;
    void MoveTile(int roomId, int tileId, bool isSkip, int skipCash,
                  Callback<const LMCMoveResponse&> onResponse) override;
    void BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse) override;
    void MakeMission(int roomId, int missionId, int tileId, Callback<bool> onResponse) override;

protected:
    /// The session must outlive the source; its client model is read anew at every call, as a logout replaces it.
    WarRequestsDataSource(PlayerSession& session, const Commands& commands) : player(session), commands(commands) {}

    PlayerSession& player;

private:
    Commands commands;
};

} // namespace velmor
