/*
 * Keeps the timed shop offers of a role: three groups, each showing a window over its table rows
 * until its period ends. RotateSaleOffs refills the groups that are due, and the other functions
 * read what it stored. Offers and Prices run in parallel by position, so they have to be refilled
 * together, and a price of 0 leaves the price to the table.
 */
#include "sandbox/world/SaleOffWorld.h"

#include "data/tables/shop/SaleOffInfo.h"
#include "sandbox/world/Calendar.h"
#include "state/rules/shop/SaleOffPrice.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

// The values index PeriodOf, ActivityKeyOf and role.SaleOffs, so all of them must keep the same
// order.
enum Group { Hourly, Daily, Weekly };
constexpr int PeriodOf[] = {Calendar::Hour, Calendar::Day, Calendar::Week};
constexpr int ActivityKeyOf[] = {20, 21, 22};
/// Rows of the table name their group from 1.
constexpr int FirstHandler = 1;

std::vector<int> RowsOf(int group)
{
    std::vector<int> rows;
    for (const SaleOffInfo& offer : SaleOffInfo::All()) {
        if (offer.Handler == group + FirstHandler && offer.Removed == 0)
            rows.push_back(offer.id);
    }
    return rows;
}

/// Every other hourly offer has a price of the server's, a tenth of the full price below the table's.
int HourlyPriceOf(int saleId, std::size_t position)
{
    if (position % 2 != 0)
        return 0;
    const SaleOffInfo& offer = SaleOffInfo::Get(saleId);
    // With RealCash 50 and OriginalCash 200 the price is 50 - 20 = 30. The floor of 1 keeps a
    // cheap offer from reaching 0, which would read as no price of its own.
    return std::max(offer.RealCash - offer.OriginalCash / 10, 1);
}

void Rotate(SaleOffGroup& group, int index, int64_t now)
{
    const std::vector<int> rows = RowsOf(index);
    // A first fill starts at rotation 0, since RefreshAt is still 0.
    group.Rotation = group.RefreshAt == 0 ? 0 : group.Rotation + 1;
    group.RefreshAt = Calendar::EndOf(PeriodOf[index], now);
    group.Offers.clear();
    group.Prices.clear();
    group.Bought.clear();
    // Without rows this is 0, so the loop below does not run and the remainder by rows.size() is
    // not taken.
    const std::size_t shown = std::min<std::size_t>(SaleOffsPerGroup, rows.size());
    // With six rows, rotation 0 shows rows 0 to 3, rotation 1 rows 2 to 5 and rotation 2 rows 4,
    // 5, 0 and 1.
    for (std::size_t i = 0; i < shown; ++i) {
        // Each rotation moves on by half a panel, so that some offers stay and some are new.
        const int saleId = rows[(static_cast<std::size_t>(group.Rotation) * SaleOffsPerGroup / 2 + i) % rows.size()];
        group.Offers.push_back(saleId);
        group.Prices.push_back(index == Hourly ? HourlyPriceOf(saleId, i) : 0);
    }
}

} // namespace

void RotateSaleOffs(Role& role, int64_t now)
{
    for (int index = Hourly; index <= Weekly; ++index) {
        if (SaleOffGroup& group = role.SaleOffs[static_cast<std::size_t>(index)]; now >= group.RefreshAt)
            Rotate(group, index, now);
    }
}

int64_t NextSaleOffRotation(const Role& role)
{
    return std::ranges::min(role.SaleOffs, {}, &SaleOffGroup::RefreshAt).RefreshAt;
}

int SaleOffPriceOf(const SaleOffGroup& group, std::size_t position)
{
    const int saleId = group.Offers.at(position);
    return DataHelper::GetSaleOffInfo(saleId, position < group.Prices.size() ? group.Prices[position] : 0).OffPrice;
}

void AddSaleOffs(FBEncode& activity, const Role& role)
{
    for (int index = Hourly; index <= Weekly; ++index) {
        const SaleOffGroup& group = role.SaleOffs[static_cast<std::size_t>(index)];
        FBEncode element =
            FBEncode().addLong(0, group.RefreshAt).addArrayInt(2, group.Bought).addArrayInt(3, group.Offers);
        if (index == Hourly) {
            std::vector<int> discounts;
            for (const int saleId : group.Offers)
                discounts.push_back(SaleOffInfo::Get(saleId).SaleOff);
            element.addArrayInt(4, discounts).addArrayInt(5, group.Prices);
        }
        activity.addObject(ActivityKeyOf[index], element);
    }
}

} // namespace velmor::sandbox
