/*
 * Fills the governor's page from the castle's model: popularity and workers first, then
 * population, hourly production and land through three helpers. The helpers read Castle() anew and
 * keep nothing between calls, so they can run in any order. Population and production also need
 * the client, because they depend on more than the castle's own figures.
 */
#include "features/home/buildings/pages/TuongPhuUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "features/home/castles/CastleText.h"
#include "features/home/castles/OpenRelief.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/Production.h"

#include <algorithm>

namespace velmor {
namespace {

using StringHelper::FormatNumber;

// An amount of 40 reads "+40/h".
std::string PerHour(std::int64_t amount)
{
    return Format("+{0}/h", FormatNumber(amount));
}

} // namespace

VELMOR_CONTROLLER(TuongPhuUI);

void TuongPhuUI::Refresh()
{
    popularity.SetText(UIHelper::PopularityText(Castle().Popularity()));
    popularityBar.SetValue(Ratio(Castle().Popularity(), UIHelper::MaxPopularity));
    // At full popularity the way to relief disappears.
    btnPhatChan.SetActive(Castle().Popularity() < UIHelper::MaxPopularity);
    workers.SetText(FormatNumber(Castle().Workers()));
    RefreshPopulation();
    RefreshProduction();
    RefreshLand();
}

void TuongPhuUI::RefreshPopulation() const
{
    const ClientModel& client = GameFlow::Instance().Client();
    // The head count is worked out for the present server time, so two calls on an unchanged
    // castle may differ.
    totalPop.SetText(FormatNumber(Castle().RealPop(client.ServerNow(), client)));
    // More at work than live here is the server's muddle; none are free.
    freePop.SetText(FormatNumber(std::max<int64_t>(0, Castle().RealFreePop(client.ServerNow(), client))));
}

void TuongPhuUI::RefreshProduction() const
{
    const ClientModel& client = GameFlow::Instance().Client();
    popInc.SetText(PerHour(DataHelper::PopPerHour(Castle(), client)));
    peasantInc.SetText(PerHour(DataHelper::PeasantPerHour(Castle(), client)));
    goldInc.SetText(PerHour(DataHelper::GoldPerHour(Castle(), client)));
    foodInc.SetText(PerHour(DataHelper::FoodPerHour(Castle(), client)));
}

void TuongPhuUI::RefreshLand() const
{
    const CastleModel& castle = Castle();
    // Label and bar take the same amount, so they cannot disagree: 250 of a total of 1000 prints
    // 250 and sets the bar to a quarter.
    const auto show = [&](const LandShare& share, std::int64_t land) {
        share.Amount.SetText(FormatNumber(land));
        share.Bar.SetValue(Ratio(land, castle.LandTotal()));
    };
    totalLand.SetText(FormatNumber(castle.LandTotal()));
    show(farmLand, castle.LandFarm());
    show(workshopLand, castle.LandWorkshop());
    show(houseLand, castle.LandPresident());
    show(trainingGroupLand, castle.LandTrainingGroup());
    // Waste land has its own text from WasteLandText instead of the plain number, which is why it
    // does not go through show.
    emptyLand.Amount.SetText(UIHelper::WasteLandText(castle.LandWaste()));
    emptyLand.Bar.SetValue(Ratio(castle.LandWaste(), castle.LandTotal()));
}

void TuongPhuUI::PhatChan()
{
    // OpenRelief gets the castle handle that the host holds, not the plain reference that the
    // labels read from.
    OpenRelief(Host().CastleData);
}

} // namespace velmor
