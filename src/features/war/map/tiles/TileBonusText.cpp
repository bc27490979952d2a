/*
 * Turns a cell's table rows into what the pop-ups print. ViewTile names and sorts the cell,
 * BonusText builds its lines, and ShowTeamBonus writes to the widgets it is given. A null row is
 * accepted throughout: it gives a default view, an empty text and a hidden bonus.
 */
#include "features/war/map/tiles/TileBonusText.h"

#include "base/Format.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/battle/TerrainInfo.h"
#include "data/tables/war/TileInfo.h"
#include "data/tables/war/TileTypeInfo.h"
#include "data/text/TextData.h"
#include "features/war/map/tiles/BattleTileUI.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

namespace {

constexpr int TypeBaseA = 1;
constexpr int TypeBaseB = 2;

} // namespace

TileView ViewTile(const TileInfo* info, bool sideIsA)
{
    TileView view;
    if (!info)
        return view;
    const TileTypeInfo* type = TileTypeInfo::Find(info->Type);
    view.TypeName = type ? type->Name : std::string();
    view.Special = IsSpecialTileType(info->Type);
    // Only the camp of the side viewed counts: type 2 is an own base when `sideIsA` is false, and
    // is named like ground when it is true.
    view.OwnBase = info->Type == (sideIsA ? TypeBaseA : TypeBaseB);
    if (view.Special) {
        view.Name = view.TypeName;
    } else {
        const TerrainInfo* terrain = TerrainInfo::Find(info->Terrain);
        view.Name = terrain ? terrain->Name : view.TypeName;
    }
    return view;
}

std::string BonusText(const TileInfo* info, bool special)
{
    if (!info)
        return {};
    std::string text = TextData::getClientText(Text::WarMoveDelay, info->Delay);
    if (special)
        return text + "\n" + TextData::getClientText(Text::WarCellProfit, info->Profit);
    const TerrainInfo* terrain = TerrainInfo::Find(info->Terrain);
    // Without a terrain row, a soldier or a positive value, the text stays at the delay line.
    if (!terrain || terrain->BonusSoldier <= 0 || terrain->BonusValue <= 0)
        return text;
    const SoldierInfo* soldier = SoldierInfo::Find(terrain->BonusSoldier);
    const std::string bonus = UIHelper::Colored(Format("+{0}%", terrain->BonusValue), TextColor::Enough);
    return text + "\n" + Format("{0}: <i>{1}</i>", soldier ? soldier->Name : std::string(), bonus);
}

void ShowTeamBonus(const TileInfo* info, bool sideIsA, bool ownView, const Sprite& teamAIcon, const Sprite& teamBIcon,
                   const Label& teamBonus, const Image& teamBonusIcon)
{
    const bool shown = info && (info->BonusHpA > 0 || info->BonusHpB > 0);
    teamBonus.Parent().SetActive(shown);
    if (!shown)
        return;
    teamBonusIcon.SetSprite(info->BonusHpA > 0 ? teamAIcon : teamBIcon);
    // Take BonusHpA 5 and BonusHpB 0, read for side A. In A's own view `sideHasIt` is true and the
    // wording is the ally's; in B's enemy pop-up it is true as well, but `ownView` is false, so
    // the wording is the enemy's.
    const bool sideHasIt = (sideIsA ? info->BonusHpA : info->BonusHpB) > 0;
    // The player reads the own side's bonus as an ally's; the enemy pop-up reads the enemy's as the enemy's.
    const bool ally = ownView ? sideHasIt : !sideHasIt;
    // The sum picks the nonzero figure, 5 + 0 = 5, as long as a cell gives its bonus to one side
    // only.
    teamBonus.SetText(TextData::getClientText(ally ? Text::WarAllyHealthBonus : Text::WarEnemyHealthBonus,
                                              info->BonusHpA + info->BonusHpB));
}

} // namespace velmor
