/*
 * Finds nodes on the home and castle screens for the tutorials to point at. Each function searches
 * the given screen for the controller it needs and returns a null node when a link in the chain is
 * absent, so callers must check the result.
 */
#include "features/home/OpenHomeTargets.h"

#include "app/GameFlow.h"
#include "data/tables/world/KingdomInfo.h"
#include "features/home/conquest/CastleInprogressDetail.h"
#include "features/home/screen/HomeUI.h"
#include "state/models/ClientModel.h"

namespace velmor {

namespace {

int CastleOf(const KingdomInfo& kingdom, HomeMapTarget which)
{
    switch (which) {
    case HomeMapTarget::Capital:
        return kingdom.Capital;
    case HomeMapTarget::TutorialCastle:
        return kingdom.TutorCastle;
    case HomeMapTarget::TutorialCastle2:
        return kingdom.TutorCastle2;
    }
    // Reached only by a value outside the enum.
    return 0;
}

} // namespace

Node HomeMapUnit(const Node& screen, HomeMapTarget which, bool focus)
{
    const Weak<HomeUI> home = FindFirst<HomeUI>(screen);
    if (!home)
        return {};
    // The kingdom can be unset, and without it there is no castle id to look for.
    const auto& kingdom = GameFlow::Instance().Client().KingdomInfo();
    if (!kingdom)
        return {};
    const HomeMap& map = home->Map();
    const MapCastleUnit* unit = map.FindUnitOfCastle(CastleOf(*kingdom, which));
    if (!unit)
        return {};
    // Focusing comes after the last check, so the map does not move when the castle has no unit on
    // it.
    if (focus)
        map.FocusCastle(*unit);
    return unit->GetNode();
}

Node CastleActiveTroop(const Node& screen)
{
    const Weak<CastleInprogressDetail> detail = FindFirst<CastleInprogressDetail>(screen);
    // The null node covers a screen without this controller; otherwise the result is whatever the
    // controller reports.
    return detail ? detail->GetActiveTroop() : Node();
}

} // namespace velmor
