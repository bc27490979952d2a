/*
 * Draws a quest's rewards into a small fixed set of boxes, from table rows through `ShowRows` or
 * from a server pack through `ShowPack`. Both hide everything first, since the same object is
 * filled again for other quests, and then switch on what they find. Resources are matched to their
 * box by type, while items and gems use a template resized to one cell.
 */
#include "features/events/quests/QuestRewards.h"

#include "data/ids/ResourceType.h"
#include "framework/ui/StringHelper.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/inventory/InventoryGemCell.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/rewards/RewardRow.h"

namespace velmor {

namespace {

constexpr int Glory = 18;

// The resources that a short layout still shows; `ShowRows` applies the same test and adds glory.
bool IsShortKind(int resourceType)
{
    return resourceType == ResourceType::Gold || resourceType == ResourceType::Food;
}

} // namespace

VELMOR_CONTROLLER(QuestRewards);

QuestRewards::QuestRewards() : giftItem(this, "giftItem"), giftGem(this, "giftGem")
{
    // Ties a resource type to its node and to the label beneath it. A type not listed here has no
    // box, and `ShowResource` then changes nothing.
    for (const auto& [type, id] : {std::pair{int{ResourceType::Gold}, "giftGold"},
                                   {int{ResourceType::Food}, "giftFood"},
                                   {Glory, "giftGlory"},
                                   {int{ResourceType::Turn}, "giftTurn"},
                                   {int{ResourceType::Peasant}, "giftPeasant"}})
        boxes.push_back({type, Node(this, id), Label(this, std::string(id) + ".label")});
}

void QuestRewards::HideAll()
{
    for (const Box& box : boxes)
        box.box.SetActive(false);
    boxExp.SetActive(false);
    giftItem.Resize(0);
    giftGem.Resize(0);
}

void QuestRewards::ShowResource(int type, std::int64_t amount) const
{
    for (const Box& box : boxes) {
        if (box.resourceType != type)
            continue;
        box.box.SetActive(true);
        box.amount.SetText(StringHelper::FormatNumber(amount));
    }
}

void QuestRewards::ShowItem(int itemId, std::int64_t amount)
{
    // Resizing to one again reuses the single place, so a second item replaces the first instead
    // of standing beside it.
    giftItem.Resize(1);
    giftItem[0].ShowItem(itemId, amount, false);
}

void QuestRewards::ShowExp(std::int64_t amount) const
{
    boxExp.SetActive(true);
    giftExp.SetText(StringHelper::FormatNumber(amount));
}

void QuestRewards::ShowRows(std::span<const std::vector<int>> rows)
{
    HideAll();
    for (const std::vector<int>& values : rows) {
        const RewardRow row(values);
        if (row.Kind() == RewardKind::Item) {
            // Gem and equipment rows match neither branch, and turn or peasant rows are dropped
            // although they have boxes.
            ShowItem(row.Id(), row.Amount());
        } else if (row.Kind() == RewardKind::Resource && (IsShortKind(row.Id()) || row.Id() == Glory)) {
            ShowResource(row.Id(), row.Amount());
        }
    }
}

void QuestRewards::ShowPack(const GiftPack& pack)
{
    HideAll();
    // With gold, turns and glory in a pack, a short layout shows the gold, a full one gold and
    // turns; glory is left out in both.
    for (const auto& [key, resource] : pack.Resources())
        if (!shortPack || IsShortKind(resource->Type()))
            if (resource->Type() != Glory)
                ShowResource(resource->Type(), resource->Quantity());
    for (const auto& [key, item] : pack.Items()) {
        ShowItem(item->Type(), item->Quantity());
    }
    if (shortPack)
        return;
    for (const auto& [key, gem] : pack.Gems()) {
        giftGem.Resize(1);
        giftGem[0].ShowGem(gem->GemId(), gem->Quantity(), false);
    }
    // Amounts are not added up: heroes gaining 100 and then 150 leave 150 on the label.
    for (const auto& [key, hero] : pack.UpdateHeroes())
        ShowExp(hero->GainExp());
}

} // namespace velmor
