/*
 * Passes the level callback on to each castle when it is added to the occupied ones.
 */
#include "state/models/castles/UserCastles.h"

namespace velmor {

UserCastles::UserCastles()
{
    OccupiedCastles().OnElementAdded =
        Owned([this](int, const Ref<CastleModel>& castle) { castle->OnBuildingLevelUpdated = OnBuildingLevelUpdated; });
}

} // namespace velmor
