#pragma once

#include "features/war/map/tiles/BattleTileUI.h"
#include "features/war/map/tiles/TileBonusText.h"

namespace velmor {

/// The player's and the enemy's pop-ups: a cell of ground, a special cell, or a side's camp, read for one side.
class CellTileUI : public BattleTileUI {
protected:
    struct Side {
        bool IsA = true;
        /// The viewer's own side: the bonus reads as an ally's.
        bool Own = true;
        const Sprite& TeamAIcon;
        const Sprite& TeamBIcon;
    };

    /// Draws the cell's picture, label, bonuses and the viewer's mission; returns how it read the cell.
    TileView ShowCell(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source,
                      const Side& side);

    /// Null for a cell that the tables lack.
    const TileInfo* info = nullptr;
    Label numMembers{this, "numMembers"};

private:
    Node objGroupInfo{this, "objGroupInfo"};
    Image specialTileImage{this, "specialTileImage"};
    Label specialTileName{this, "specialTileName"};
    Label tileBonus{this, "tileBonus"};
    Label teamBonus{this, "teamBonus"};
    Image teamBonusIcon{this, "teamBonusIcon"};
};

} // namespace velmor
