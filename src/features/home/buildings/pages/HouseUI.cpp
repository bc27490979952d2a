/*
 * Shows a castle's population against its housing, and the settlers on offer. Refresh writes the
 * whole page and ends with RefreshPopulation, which the base class also repeats on its own, so
 * only figures that change with time belong there.
 */
#include "features/home/buildings/pages/HouseUI.h"

#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/Capacities.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(HouseUI);

void HouseUI::Refresh()
{
    const std::string settlers = StringHelper::FormatNumberDecimal(Castle().PopSupport());
    // With nobody waiting, the whole group is hidden.
    supportGroup.SetActive(Castle().PopSupport() > 0);
    supportPop.SetText(TextData::getClientText(Text::PopulationSupport, UIHelper::Colored(settlers, TextColor::White)));
    maxPop.SetText(StringHelper::FormatNumber(DataHelper::HousePop(Castle())));
    RefreshPopulation();
}

void HouseUI::RefreshPopulation() const
{
    const ClientModel& client = GameFlow::Instance().Client();
    // Reckoned for the server's present time, so the figure moves on between two messages.
    const std::int64_t population = Castle().RealPop(client.ServerNow(), client);
    currentPop.SetText(StringHelper::FormatNumber(population));
    popBar.SetValue(Ratio(population, DataHelper::HousePop(Castle())));
}

void HouseUI::TakePopSupport()
{
    // The reply changes the castle, and with it this page.
    GameFlow::Instance().NET_TakePopSupport(Castle().Id(), {});
}

} // namespace velmor
