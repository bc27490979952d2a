/*
 * Draws the top row's amounts, gauges and remarks from the client model. A new castles version
 * recomputes hourly production, and a new game version redraws the amounts. Amounts also grow with
 * time alone, so Tick redraws them whenever nextRefreshDataTime is reached and, in the seconds
 * between, only moves the turns and their countdown. Taps open the matching detail dialog or the
 * payment exchange.
 */
#include "features/home/screen/HomeResourceBars.h"

#include "base/Format.h"
#include "data/VelmorSettings.h"
#include "engine/core/Time.h"
#include "features/home/resources/OpenResourcesDetail.h"
#include "features/home/screen/TurnDetailUI.h"
#include "features/shop/payment/OpenPayment.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/player/GameModel.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/Production.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/StockText.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(HomeResourceBar);
VELMOR_CONTROLLER(HomeResourceBars);

void HomeResourceBar::ShowAmount(int64_t value) const
{
    amount.SetText(UIHelper::StockText(value));
}

void HomeResourceBar::ShowFill(int64_t stored, int64_t cap) const
{
    // The order of the tests keeps the division sound: it is reached only when 0 < stored < cap,
    // so cap cannot be 0. 250 of 1000 gives 0.25, 1200 of 1000 gives 1, and 0 of 0 gives 0.
    const float fill = stored <= 0 ? 0 : stored >= cap ? 1 : static_cast<float>(stored) / static_cast<float>(cap);
    GetNode().SetProperty("fill", fill);
}

void HomeResourceBar::ShowProduction(int64_t perHour) const
{
    ShowRemark(Format("+{0}/h", StringHelper::FormatNumber(perHour)));
}

void HomeResourceBars::Redraw()
{
    // Both watches are reset, so the next call recomputes production as well as the amounts.
    versionGame.Reset();
    versionCastles.Reset();
    RefreshChanged();
}

void HomeResourceBars::RefreshChanged()
{
    if (versionCastles.Changed(Client().UserCastles().Version()))
        RefreshProduction();
    if (versionGame.Changed(Client().GameModel().Version()))
        RefreshGame();
}

void HomeResourceBars::Tick()
{
    // RefreshGame ends by refreshing the turns, so either branch keeps the countdown moving every
    // second.
    if (ToInt(Time::Now()) >= nextRefreshDataTime)
        RefreshGame();
    else
        RefreshTurns();
}

void HomeResourceBars::RefreshGame()
{
    // Any full refresh, also one caused by a new version, puts off the next timed one by the whole
    // interval.
    nextRefreshDataTime = ToInt(Time::Now()) + VelmorSettings::RefreshDataRate();
    const ClientModel& client = Client();
    const GameModel& game = client.GameModel();
    // One warehouse capacity is worked out here, and the gold and food limits are both derived
    // from it.
    const int64_t storage = DataHelper::WarehouseCapacity(client);

    const int64_t realGold = client.RealGold();
    gold->ShowAmount(realGold);
    gold->ShowFill(realGold, DataHelper::WarehouseCapacityGold(storage));

    const int64_t realFood = client.RealFood();
    food->ShowAmount(realFood);
    food->ShowFill(realFood, DataHelper::WarehouseCapacityFood(storage));

    const int64_t peasants = client.RealPeasants();
    // The figure adds the army in stock to the peasants, but the gauge measures peasants alone
    // against the training limit. With 40 peasants and 100 in stock it reads 140 and fills by 40.
    // A negative count adds nothing, so -5 and 100 read 100 with an empty gauge.
    soldiers->ShowAmount(std::max<int64_t>(peasants, 0) + game.ArmyInStock());
    soldiers->ShowFill(peasants, DataHelper::TrainingGroupPeasants(client));
    notiSoldiers.SetActive(client.IsNotifyArmy());

    cash->ShowAmount(game.Cash());
    RefreshTurns();
}

void HomeResourceBars::RefreshProduction()
{
    const ClientModel& client = Client();
    int64_t goldPerHour = 0;
    int64_t foodPerHour = 0;
    int64_t peasantsPerHour = 0;
    // Sums over the occupied castles only; with none, all three remarks read as zero per hour.
    for (const auto& [id, castle] : client.UserCastles().OccupiedCastles()) {
        goldPerHour += DataHelper::GoldPerHour(*castle, client);
        foodPerHour += DataHelper::FoodPerHour(*castle, client);
        peasantsPerHour += DataHelper::PeasantPerHour(*castle, client);
    }
    gold->ShowProduction(goldPerHour);
    food->ShowProduction(foodPerHour);
    soldiers->ShowProduction(peasantsPerHour);
}

void HomeResourceBars::RefreshTurns()
{
    const int turns = Client().RealTurns();
    turn->ShowAmount(turns);
    turn->ShowFill(turns, GameModel::TURN_MAX);
    // At the limit no further turn is due, so the countdown gives way to a placeholder.
    if (turns >= GameModel::TURN_MAX)
        return turn->ShowRemark("--:--");

    const GameModel& game = Client().GameModel();
    const int64_t now = Client().ServerNow();
    // Counts from the last settled update past the turns already added to the one after them. If a
    // turn took 300 seconds, the update was at 1000 and 2 turns were added by 1700, the next would
    // come at 1000 + 3 * 300 = 1900, in 200 seconds, shown as 3:20. The 64-bit factor keeps the
    // product from overflowing an int.
    const int64_t nextTurnAt = game.LastUpdateTurn() + int64_t{game.GetAddedTurns(now) + 1} * GameModel::SecondsPerTurn;
    // Never longer than a turn takes, whenever the server says the turns were settled.
    const int64_t wait = std::clamp<int64_t>(nextTurnAt - now, 0, GameModel::SecondsPerTurn);
    // Minutes are not carried into hours: 3700 seconds would read 61:40.
    turn->ShowRemark(Format("{0}:{1:00}", wait / 60, wait % 60));
}

void HomeResourceBars::ShowTurnInfo()
{
    OpenDialog<TurnDetailUI>("UI/TurnDetailUI");
}

void HomeResourceBars::ShowGoldInfo()
{
    OpenResourcesDetail(ResourcesTab::Gold);
}

void HomeResourceBars::ShowFoodInfo()
{
    OpenResourcesDetail(ResourcesTab::Food);
}

void HomeResourceBars::ShowSoldiersInfo()
{
    OpenResourcesDetail(ResourcesTab::Soldier);
}

void HomeResourceBars::ShowPayment()
{
    DoExchange();
}

} // namespace velmor
