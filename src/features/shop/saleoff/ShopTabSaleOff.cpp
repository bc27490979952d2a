/*
 * Keeps three sale-off panels in step with the activity model. Each panel has a stored version
 * that is compared with its group's version; a difference leads to a redraw, which stores the new
 * one. Switching to the tab also draws panels still at 0, while the window's refresh calls only
 * redraw those already drawn. The tab serves as the panels' price source, and their taps go
 * through it to the shop window, whose result redraws the group concerned.
 */
#include "features/shop/saleoff/ShopTabSaleOff.h"

#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "features/shop/ShopUI.h"
#include "features/shop/saleoff/ShopSaleOffGroup.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"

namespace velmor {
namespace {

// These values are also the group numbers passed to the price source and to BuySaleOff, and have
// to match each panel's saleGroup property.
enum SaleOffGroup { Hourly, Daily, Weekly };

const ActivityModel& Activity()
{
    return GameFlow::Instance().Client().Activity();
}

const TimedSaleOffModel& ModelOf(int group)
{
    // Any group number other than 0 or 1 falls through to the weekly model.
    switch (group) {
    case Hourly:
        return Activity().HourlySaleOff();
    case Daily:
        return Activity().DailySaleOff();
    default:
        return Activity().WeeklySaleOff();
    }
}

} // namespace

VELMOR_CONTROLLER(ShopTabSaleOff);

ShopTabSaleOff::ShopTabSaleOff()
    : groupTimeLimit(this, "groupTimeLimit"), groupDaily(this, "groupDaily"), groupWeekly(this, "groupWeekly")
{
}

void ShopTabSaleOff::OnCreate()
{
    shopUI = GetNode().FindInParents<ShopUI>();
    // Registration is what brings OnRefreshUI calls; a tab placed outside a shop window skips it.
    if (shopUI)
        shopUI->RegisterRefreshListener(*this);
    groupTimeLimit->OnSelect = Owned(&ShopTabSaleOff::SelectSaleOffCellTimeLimit);
    groupDaily->OnSelect = Owned(&ShopTabSaleOff::SelectSaleOffCellDaily);
    groupWeekly->OnSelect = Owned(&ShopTabSaleOff::SelectSaleOffCellWeekly);
}

void ShopTabSaleOff::OnSwitch(bool active)
{
    // Chosen, or back on top: a panel that has never been drawn is drawn now.
    if (active)
        Refresh();
}

void ShopTabSaleOff::Refresh()
{
    // Stored 0 counts as due whatever the model says: 0 against 0 draws, 4 against 4 does not, 4
    // against 5 does.
    const auto due = [](int stored, int now) { return stored == 0 || stored != now; };
    if (due(versionHourly, ModelOf(Hourly).Version()))
        RefreshHourly();
    if (due(versionDaily, ModelOf(Daily).Version()))
        RefreshDaily();
    if (due(versionWeekly, ModelOf(Weekly).Version()))
        RefreshWeekly();
    RefreshTimers();
}

void ShopTabSaleOff::CheckRefresh()
{
    // Here stored 0 is not due, which leaves the first drawing to Refresh: 0 against 5 is skipped,
    // 4 against 5 draws.
    const auto due = [](int stored, int now) { return stored > 0 && stored != now; };
    if (due(versionHourly, ModelOf(Hourly).Version()))
        RefreshHourly();
    if (due(versionDaily, ModelOf(Daily).Version()))
        RefreshDaily();
    if (due(versionWeekly, ModelOf(Weekly).Version()))
        RefreshWeekly();
}

void ShopTabSaleOff::RefreshHourly()
{
    // The concrete model is used instead of ModelOf because the hourly list of ids has its own
    // accessor.
    const HourlySaleOffModel& model = Activity().HourlySaleOff();
    versionHourly = model.Version();
    groupTimeLimit->Refresh(model.NextRefreshAt(), model.SaleOffListIds(), *this);
}

void ShopTabSaleOff::RefreshDaily()
{
    const DailySaleOffModel& model = Activity().DailySaleOff();
    versionDaily = model.Version();
    groupDaily->Refresh(model.NextRefreshAt(), model.SaleOffList(), *this);
}

void ShopTabSaleOff::RefreshWeekly()
{
    const DailySaleOffModel& model = Activity().WeeklySaleOff();
    versionWeekly = model.Version();
    groupWeekly->Refresh(model.NextRefreshAt(), model.SaleOffList(), *this);
}

void ShopTabSaleOff::Clean()
{
    versionHourly = versionDaily = versionWeekly = 0;
}

int ShopTabSaleOff::SaleOffPrice(int group, int index) const
{
    // Only the hourly group has prices of the server's.
    return group == Hourly ? Activity().HourlySaleOff().SaleOffListPrices()[index] : 0;
}

bool ShopTabSaleOff::IsSaleOffSold(int group, int saleId) const
{
    return ModelOf(group).IsSold(saleId);
}

void ShopTabSaleOff::OnRefreshUI(UIController&)
{
    // Only while this is the window's chosen tab.
    if (!IsActive() || !IsEnabled())
        return;
    // Calls within the same whole second leave the clocks alone. The stored second starts at -1,
    // so second 0 counts as new too.
    if (const std::int64_t second = ToInt(Time::Now()); second != preSec) {
        preSec = second;
        RefreshTimers();
    }
    // Versions are compared on every call, not once a second, so a changed group need not wait for
    // the clock.
    CheckRefresh();
}

void ShopTabSaleOff::RefreshTimers() const
{
    // One reading of the server's time serves all three clocks, so they cannot differ by a second
    // within one pass.
    const std::int64_t now = GameFlow::Instance().Client().ServerNow();
    groupTimeLimit->RefreshTimer(now);
    groupDaily->RefreshTimer(now);
    groupWeekly->RefreshTimer(now);
}

void ShopTabSaleOff::SelectSaleOffCellTimeLimit(int index)
{
    // The shop window gets the position in the group, not a sale id. Success redraws the panel
    // directly and stores its version, so the next check does not draw the same state again; a
    // failure leaves the panel as it is.
    shopUI->BuySaleOff(Hourly, index, Owned([this](bool success) {
                           if (success)
                               RefreshHourly();
                       }));
}

void ShopTabSaleOff::SelectSaleOffCellDaily(int index)
{
    shopUI->BuySaleOff(Daily, index, Owned([this](bool success) {
                           if (success)
                               RefreshDaily();
                       }));
}

void ShopTabSaleOff::SelectSaleOffCellWeekly(int index)
{
    shopUI->BuySaleOff(Weekly, index, Owned([this](bool success) {
                           if (success)
                               RefreshWeekly();
                       }));
}

} // namespace velmor
