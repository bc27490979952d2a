#pragma once

#include "features/war/map/tiles/BattleTileUI.h"

namespace velmor {

class InventoryItemCell;

/// A free boss cell: the boss's strength left, the time until it returns, and what beating it gives.
class BattleTileBossUI final : public BattleTileUI {
public:
    void Show(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source, bool playerIsTeamA);
    void OnUIRefresh() override;

private:
    void OnCreate() override;
    void RefreshTimer(bool init);
    static std::int64_t ServerNow();

    Label bossTimer{this, "bossTimer"};
    Node timerGroup{this, "timerGroup"};
    Node objHasReturned{this, "objHasReturned"};
    Node objBig{this, "objBig"};
    Node objSmall{this, "objSmall"};
    Node rectStrong{this, "rectStrong"};
    Template<InventoryItemCell> personalReward{this, "personalReward"};
    Template<InventoryItemCell> teamReward{this, "teamReward"};

    float fullStrongWidth = 0;
    std::int64_t preSec = 0;
    bool runningTimer = false;
};

} // namespace velmor
