/*
 * Fills a role's item counts, gems and one socket with fixed sample values, overwriting the counts
 * already there for those ids.
 */
#include "sandbox/world/SampleBags.h"

#include "data/ids/ItemId.h"
#include "state/models/inventory/Equipment.h"

namespace velmor::sandbox {

namespace {

constexpr int PurseOfGold = 60;
constexpr int SackOfGrain = 62;
constexpr int BookOfCharge = 26;
/// No row of the realm has it.
constexpr int NewerItem = 95;
constexpr int PolishedGarnet = 2;
constexpr int ChippedJade = 6;

} // namespace

void StockBags(Role& role)
{
    using enum ItemId;
    for (const auto& [id, count] : {std::pair{HacThach, 12},
                                    {Drill, 4},
                                    {TinhSa, 30},
                                    {DacCheNgan, 2},
                                    {FreeDacChe, 1},
                                    {AnThach, 5},
                                    {CuongHoaThach, 3},
                                    {BuaBinhAn, 1},
                                    {TinhThiet, 0}})
        role.Items[id] = count;
    role.Items[PurseOfGold] = 25;
    role.Items[BookOfCharge] = 2;
    role.Items[NewerItem] = 3;
    // A count of 0 keeps the entry in Items instead of leaving it out.
    role.Items[SackOfGrain] = 0;

    role.Gems[PolishedGarnet] = 7;
    // The socket needs a piece to sit in, so the bag has to hold one before this call; with an
    // empty bag the jade is left out.
    if (!role.Bag.empty())
        role.Bag.begin()->second[Equipment::GEM_1] = ChippedJade;
}

} // namespace velmor::sandbox
