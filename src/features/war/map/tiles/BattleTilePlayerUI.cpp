/*
 * Completes the pop-up of a cell on the viewer's side with a table of its forces. ShowCell has to
 * come first, because it stores the tile that the table's callbacks read each time they run.
 * BattleTileForceRow then draws two forces per row.
 */
#include "features/war/map/tiles/BattleTilePlayerUI.h"

#include "base/Format.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/battle/TerrainInfo.h"
#include "data/tables/war/TileInfo.h"
#include "data/tables/war/TileTypeInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/RichText.h"
#include "features/war/map/tiles/TileBonusText.h"
#include "state/models/war/GuildWarMapTileModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {

VELMOR_CONTROLLER(BattleTileForceRow);
VELMOR_CONTROLLER(BattleTilePlayerUI);

void BattleTileForceRow::Show(int index, const std::string& lName, int lIcon, const std::string& rName, int rIcon)
{
    Index = index;
    leftImage.SetSprite(UIHelper::GetHeroIcon(lIcon));
    // Names are escaped so that marks in them are shown as text and not read as formatting.
    leftName.SetText(RichText::Escape(lName));
    // Switched both ways, because a reused row may have had its right half hidden before.
    rightImage.SetActive(rIcon > 0);
    rightName.SetActive(rIcon > 0);
    if (rIcon <= 0)
        return;
    rightImage.SetSprite(UIHelper::GetHeroIcon(rIcon));
    rightName.SetText(RichText::Escape(rName));
}

void BattleTilePlayerUI::Show(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source,
                              bool isPlayerTeamA, const Sprite& teamAIcon, const Sprite& teamBIcon)
{
    ShowCell(roomId, tile, source, {isPlayerTeamA, true, teamAIcon, teamBIcon});
    const int count = tile->Forces().Count();
    numMembers.SetText(TextData::getClientText(Text::WarStationedForces, count));
    // Rounds up: 5 forces give (5 + 1) / 2 = 3 rows. The last row, index 2, has left 4 and right
    // 5, and 5 is not below 5, so its right half stays empty.
    table.SetSource(*this, {.rowCount = [this] { return (tileData->Forces().Count() + 1) / 2; },
                            .fillRow =
                                [this](int index) {
                                    const auto& forces = tileData->Forces();
                                    const auto& heroes = tileData->Warlords();
                                    const int left = 2 * index;
                                    const int right = left + 1;
                                    const bool hasRight = right < forces.Count();
                                    // Forces and warlords are parallel lists, read at the same
                                    // index. Only the right index needs a test, since rowCount
                                    // keeps the left one in range.
                                    table.Dequeue<BattleTileForceRow>().Show(index, forces[left], heroes.At(left),
                                                                             hasRight ? forces[right] : std::string(),
                                                                             hasRight ? heroes.At(right) : 0);
                                }});
    table.ReloadData();
}

} // namespace velmor
