#pragma once

#include "features/war/map/tiles/CellTileUI.h"

namespace velmor {

/// A cell of the other side, or a free one: what it gives and who holds it.
class BattleTileEnemyUI final : public CellTileUI {
public:
    void Show(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source, bool isEnemyTeamA,
              const Sprite& teamAIcon, const Sprite& teamBIcon);

private:
    /// Index 0 for ground, 1 for a special cell.
    List<Node> objFlagEnemy{this, "objFlagEnemy"};
    List<Node> objFlagNPC{this, "objFlagNPC"};
};

} // namespace velmor
