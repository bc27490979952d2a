#pragma once

#include "features/war/map/tiles/BattleTileUI.h"

namespace velmor {

/// A cell of the other side, or a free one: what it gives and who holds it.
class BattleTileEnemyUI final : public BattleTileUI {
public:
    void Show(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source, bool isEnemyTeamA,
              const Sprite& teamAIcon, const Sprite& teamBIcon);

private:
    Node objGroupInfo{this, "objGroupInfo"};
    Image specialTileImage{this, "specialTileImage"};
    Label specialTileName{this, "specialTileName"};
    Label tileBonus{this, "tileBonus"};
    Label teamBonus{this, "teamBonus"};
    Image teamBonusIcon{this, "teamBonusIcon"};
    Label numMembers{this, "numMembers"};
    /// Index 0 for ground, 1 for a special cell.
    List<Node> objFlagEnemy{this, "objFlagEnemy"};
    List<Node> objFlagNPC{this, "objFlagNPC"};
};

} // namespace velmor
