/*
 * Finds particular nodes on a battle screen, so that a caller needs only the screen's node and not
 * the controllers' types. Each lookup searches for one controller and asks it for the node; when
 * the controller is absent the answer is an empty Node, or false from HasFormationMap.
 */
#include "features/battle/OpenBattleTargets.h"

#include "features/battle/attack/FightingOpponentCell.h"
#include "features/battle/attack/FightingUI.h"
#include "features/battle/forces/FightingMap.h"
#include "features/battle/forces/FightingSelectHeroTacticsUI.h"
#include "features/battle/forces/FightingSelectSoldierUI.h"

namespace velmor {

Node FormationFirstBase(const Node& screen)
{
    const Weak<FightingMap> map = FindFirst<FightingMap>(screen);
    return map ? map->FirstBase() : Node();
}

bool HasFormationMap(const Node& screen)
{
    return static_cast<bool>(FindFirst<FightingMap>(screen));
}

Node DefaultTacticsCell(const Node& screen)
{
    const Weak<FightingSelectHeroTacticsUI> picker = FindFirst<FightingSelectHeroTacticsUI>(screen);
    return picker ? picker->GetDefaultTacticsCell() : Node();
}

Node SoldierPickerRow(const Node& screen, int index)
{
    const Weak<FightingSelectSoldierUI> picker = FindFirst<FightingSelectSoldierUI>(screen);
    return picker ? picker->GetSoldierCell(index) : Node();
}

Node OpponentCell(const Node& screen, int index)
{
    const Weak<FightingUI> fighting = FindFirst<FightingUI>(screen);
    if (!fighting)
        return {};
    // Two steps can come up empty here, the screen's controller and then the cell at this index,
    // and both end in an empty Node.
    const Weak<FightingOpponentCell> cell = fighting->GetOpponentCell(index);
    return cell ? cell->GetNode() : Node();
}

} // namespace velmor
