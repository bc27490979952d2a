/*
 * Fills the tab for one good from the client model each time the tab is switched on. The
 * subclass's Refresh gathers the stock and the castles' outputs and hands both to Show, which
 * writes the labels and gives the castles to the table. Show keeps the list in a member, because
 * the table was bound to that member at creation and takes its rows from it.
 */
#include "features/home/resources/ProductionTab.h"

#include "features/home/resources/CastleOutputCell.h"
#include "features/shop/OpenShop.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/rules/castles/Capacities.h"

namespace velmor {

VELMOR_CONTROLLER(GoldDetailUI);
VELMOR_CONTROLLER(FoodDetailUI);

void ProductionTab::OnCreate()
{
    table.Bind<CastleOutputCell>(*this, occupiedCastles,
                                 [](CastleOutputCell& cell, const CastleOutput& output) { cell.Show(output); });
}

void ProductionTab::OnSwitch(bool active)
{
    if (active)
        Refresh(PlayerSession::Current().Client());
}

void ProductionTab::BuyShop()
{
    OpenShop(ShopTab::Resources);
}

void ProductionTab::Show(const Stock& stock, CastleOutputs outputs)
{
    stockGauge->Show(stock);
    limit.SetText(StringHelper::FormatNumber(stock.Limit));
    // A safe amount of 0 still shows this node; only a stock without one hides it.
    objSafe.SetActive(stock.Safe.has_value());
    safe.SetText(StringHelper::FormatNumber(stock.Safe.value_or(0)));
    // Summed before the move below, which takes the list's contents away.
    incTotal.SetText(PerHourText(TotalPerHour(outputs)));

    occupiedCastles = std::move(outputs);
    table.ReloadData();
}

void GoldDetailUI::Refresh(const ClientModel& client)
{
    Show({.Amount = client.RealGold(),
          .Limit = DataHelper::WarehouseCapacityGold(DataHelper::WarehouseCapacity(client)),
          .Safe = DataHelper::WarehouseCapacityGold(DataHelper::WarehouseSafe(client))},
         GoldOutputs(client));
}

void FoodDetailUI::Refresh(const ClientModel& client)
{
    Show({.Amount = client.RealFood(),
          .Limit = DataHelper::WarehouseCapacityFood(DataHelper::WarehouseCapacity(client)),
          .Safe = DataHelper::WarehouseCapacityFood(DataHelper::WarehouseSafe(client))},
         FoodOutputs(client));
}

} // namespace velmor
