#pragma once

#include "features/war/map/tiles/CellTileUI.h"

namespace velmor {

/// One half of a row of the forces on a cell: a leader's portrait and the player's name, twice.
class BattleTileForceRow final : public Controller {
public:
    /// `rIcon` 0 leaves the right half empty.
    void Show(int index, const std::string& lName, int lIcon, const std::string& rName, int rIcon);

    int Index = 0;

private:
    Image leftImage{this, "leftImage"};
    Label leftName{this, "leftName"};
    Image rightImage{this, "rightImage"};
    Label rightName{this, "rightName"};
};

/// A cell of the viewer's side, or either camp: what it gives, and the forces stationed on it, two to a row.
class BattleTilePlayerUI final : public CellTileUI {
public:
    void Show(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source, bool isPlayerTeamA,
              const Sprite& teamAIcon, const Sprite& teamBIcon);

private:
    TableView table{this, "table"};
};

} // namespace velmor
