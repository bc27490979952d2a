/*
 * Builds the castle list from the held castles and the campaigns, drops those whose type is
 * disabled, and sorts the rest. ComesBefore settles each pair by the first rule that tells the two
 * apart.
 */
#include "features/home/castles/CastleUnit.h"

#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "engine/text/Unicode.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/rules/castles/Construction.h"

#include <algorithm>

namespace velmor {
namespace {

/// A held castle that the tables lack is still the player's, and listed; a campaign against one cannot be fought.
bool IsListed(int castleId, bool occupied)
{
    const CastleInfo* info = CastleInfo::Find(castleId);
    return info ? !DataHelper::IsCastleDisabled(info->Type) : occupied;
}

// A capital of difficulty 8 precedes a held castle of difficulty 3, which precedes a conquest of
// difficulty 1. Two unknown castles of equal standing compare false both ways, so the stable sort
// leaves them in the order they were gathered.
bool ComesBefore(const CastleUnit& a, const CastleUnit& b, const ClientModel& client)
{
    if (IsCapital(a.Id, client) != IsCapital(b.Id, client))
        return IsCapital(a.Id, client);
    if (a.Occupied != b.Occupied)
        return a.Occupied;
    const CastleInfo* first = CastleInfo::Find(a.Id);
    const CastleInfo* second = CastleInfo::Find(b.Id);
    // Unknown castles after the known ones, in the server's order.
    if (!first || !second)
        return first && !second;
    if (first->Difficulty != second->Difficulty)
        return first->Difficulty < second->Difficulty;
    return Unicode::Compare(first->Name, second->Name) < 0;
}

} // namespace

std::vector<CastleUnit> ListCastles(const ClientModel& client)
{
    const UserCastles& castles = client.UserCastles();
    std::vector<CastleUnit> units;
    for (const auto& [id, castle] : castles.OccupiedCastles())
        if (IsListed(id, true))
            units.push_back({.Id = id, .Occupied = true});
    // An id that is already held is skipped, so a campaign still listed after its castle was won
    // adds no second row.
    for (const auto& [id, wins] : castles.InProgressCastles())
        if (IsListed(id, false) && !castles.OccupiedCastles().Contains(id))
            units.push_back({.Id = id, .Occupied = false});

    std::ranges::stable_sort(units,
                             [&](const CastleUnit& a, const CastleUnit& b) { return ComesBefore(a, b, client); });
    return units;
}

bool IsCapital(int castleId, const ClientModel& client)
{
    // Until the kingdom is known, no castle counts as the capital.
    return client.KingdomInfo() && client.KingdomInfo()->Capital == castleId;
}

} // namespace velmor
