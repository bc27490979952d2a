/*
 * Shows one part of a price beside what the player owns. The resource and item forms look up the
 * icon, name and stock, and both end in the general `Show`, which writes the labels. The stock is
 * read at the call, so a row has to be shown again after the player's holdings change.
 */
#include "ui_common/widgets/CostRow.h"

#include "base/Format.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"

namespace velmor {
namespace {

// Turns and peasants have getters of their own; other types share the general one.
std::int64_t Stock(ResourceType type)
{
    const ClientModel& client = PlayerSession::Current().Client();
    switch (type) {
    case ResourceType::Turn:
        return client.RealTurns();
    case ResourceType::Peasant:
        return client.RealPeasants();
    default:
        return client.GetResourceAvailable(type);
    }
}

} // namespace

VELMOR_CONTROLLER(CostRow);

void CostRow::Show(ResourceType type, std::int64_t cost) const
{
    Show(UIHelper::GetResourceIcon(type), ResourceTypeInfo::Get(type).Name, cost, Stock(type));
}

void CostRow::ShowItem(int itemId, std::int64_t cost) const
{
    Show(UIHelper::GetItemIcon(itemId), ItemInfo::Get(itemId).Name, cost,
         PlayerSession::Current().Client().Inventory().GetItemCount(itemId));
}

void CostRow::Show(const Sprite& sprite, std::string_view name, std::int64_t cost, std::int64_t owned) const
{
    icon.SetSprite(sprite);
    costName.SetText(name);
    UIHelper::SetCost(cost, owned, costAmount);
    costOwned.SetText(Format("/ {0}", StringHelper::FormatNumber(owned)));
}

} // namespace velmor
