/*
 * Lists how many units of each good the warehouse can hold and how many of them are safe. Refresh
 * gets two amounts of room for the castle, the whole and the safe part, and turns both into units
 * with the good's own function from the Goods table. The table also sets the number and order of
 * the rows.
 */
#include "features/home/buildings/pages/WarehouseUI.h"

#include "app/GameFlow.h"
#include "data/ids/ResourceType.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/rules/castles/Capacities.h"
#include "ui_common/icons/Icons.h"

namespace velmor {
namespace {

using StringHelper::FormatNumber;

// CountIn turns an amount of room into units of the good. One function serves both the full and
// the safe room, so the two columns follow the same rule.
struct Good {
    ResourceType Type;
    std::int64_t (*CountIn)(std::int64_t room);
};

constexpr Good Goods[] = {
    {ResourceType::Gold, DataHelper::WarehouseCapacityGold},
    {ResourceType::Food, DataHelper::WarehouseCapacityFood},
    {ResourceType::Shield, DataHelper::WarehouseCapacityShield},
    {ResourceType::Bow, DataHelper::WarehouseCapacityBow},
    {ResourceType::Horse, DataHelper::WarehouseCapacityHorse},
    {ResourceType::Elephant, DataHelper::WarehouseCapacityElephant},
    {ResourceType::Ship, DataHelper::WarehouseCapacityShip},
};

} // namespace

VELMOR_CONTROLLER(WarehouseUI);

void WarehouseUI::Refresh()
{
    const ClientModel& client = GameFlow::Instance().Client();
    const std::int64_t capacity = DataHelper::WarehouseCapacityCastle(Castle(), client);
    const std::int64_t safe = DataHelper::WarehouseSafeCastle(Castle(), client);
    safeAmount.SetText("+" + FormatNumber(safe));

    // The rows must exist before the loop indexes them; row i shows Goods[i].
    goods.Resize(std::size(Goods));
    for (int i = 0; const Good& good : Goods) {
        const Node row = goods[i++];
        Image(row.FindNode("icon")).SetSprite(UIHelper::GetResourceIcon(good.Type));
        Label(row.FindNode("name")).SetText(ResourceTypeInfo::Get(good.Type).Name);
        Label(row.FindNode("max")).SetText(FormatNumber(good.CountIn(capacity)));
        Label(row.FindNode("safe")).SetText(FormatNumber(good.CountIn(safe)));
    }
}

} // namespace velmor
