/*
 * Finds the hero list within a screen's nodes, so that callers can reach its rows without knowing
 * HeroListUI.
 */
#include "features/heroes/OpenHeroTargets.h"

#include "features/heroes/HeroListUI.h"

namespace velmor {

Node HeroListRow(const Node& screen, int index)
{
    const Weak<HeroListUI> list = FindFirst<HeroListUI>(screen);
    return list ? list->GetHeroCell(index) : Node();
}

bool HasHeroList(const Node& screen)
{
    return static_cast<bool>(FindFirst<HeroListUI>(screen));
}

} // namespace velmor
