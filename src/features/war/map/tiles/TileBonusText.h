#pragma once

#include "engine/Widgets.h"

#include <string>

namespace velmor {

struct TileInfo;

/// How a cell pop-up reads a cell's design rows for one side.
struct TileView {
    std::string Name;
    std::string TypeName;
    bool Special = false;
    /// The camp of the side viewed: shown by its name alone.
    bool OwnBase = false;
};

TileView ViewTile(const TileInfo* info, bool sideIsA);

/// The move delay, then the terrain's soldier bonus or the special cell's profit, a line each.
std::string BonusText(const TileInfo* info, bool special);

/// The health bonus that the cell gives a side, with that side's icon; hidden when it gives none. `ownView` tells the
/// wording: the side whose bonus it is reads it as its own.
void ShowTeamBonus(const TileInfo* info, bool sideIsA, bool ownView, const Sprite& teamAIcon, const Sprite& teamBIcon,
                   const Label& teamBonus, const Image& teamBonusIcon);

} // namespace velmor
