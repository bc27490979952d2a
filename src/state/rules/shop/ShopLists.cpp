/*
 * Lists shop goods, either by scanning the shop table for one handler or as fixed row ids, and
 * prices VIP experience in cash.
 */
#include "state/rules/shop/ShopLists.h"

#include "data/tables/shop/ShopInfo.h"

#include <cmath>

namespace velmor::DataHelper {
namespace {

// The values are compared with the table's Handler column, so the two must change together.
enum ShopHandler { UpgradeShop = 2, ResourceShop = 3, SpecialShop = 4 };

std::vector<int> ItemsOf(int handler)
{
    std::vector<int> ids;
    for (const ShopInfo& row : ShopInfo::All())
        if (row.Handler == handler)
            ids.push_back(row.id);
    return ids;
}

} // namespace

std::vector<int> ShopSpecialItems()
{
    return ItemsOf(SpecialShop);
}

std::vector<int> ShopUpgradeItems()
{
    return ItemsOf(UpgradeShop);
}

std::vector<int> ShopResourceItems()
{
    return ItemsOf(ResourceShop);
}

std::vector<int> VipAddTimeItems()
{
    return {6, 7, 8, 9, 10, 11};
}

std::vector<int> VipAddExpItems()
{
    return {1, 2, 3, 4, 5};
}

int CashFromVIPExp(std::int64_t exp)
{
    // The cast comes before the division, so part of a hundred still counts: 150 gives 1.5 * 9 =
    // 13.5, then 14.
    return static_cast<int>(std::ceil(static_cast<float>(exp) / 100 * 9));
}

} // namespace velmor::DataHelper
