/*
 * Draws a level, its exp bar and a table of exp items, and sends the requests that use or buy
 * them. The shared base does all the work; the two subclasses supply the level, the exp total, the
 * exp table and the cap, for the hero itself or for its skill. Show fills the list and calls
 * Refresh, which copies the item counts from the model. A held use button then changes only that
 * copy, until a reply brings Refresh round again.
 */
#include "features/heroes/skills/HeroAddExpUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/SkillOfHeroExpInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/shop/ShopInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/vip/VipAddTimeCell.h"

namespace velmor {
namespace {

constexpr int TopSkillLevel = 5;

/// A reward reads kind, id, count.
int ItemOfShopRow(int shopId)
{
    // Only the first reward is read: a row whose Reward is {{1, 7, 20}} gives item 7.
    return ShopInfo::Get(shopId).Reward.at(0).at(1);
}

std::string ExpText(std::int64_t value, std::int64_t span)
{
    return Format("{0}/{1}", StringHelper::FormatNumberDecimal(value), StringHelper::FormatNumberDecimal(span));
}

} // namespace

VELMOR_CONTROLLER(HeroAddExpUI);
VELMOR_CONTROLLER(HeroAddSkillExpUI);

void HeroExpItemsDialog::OnCreate()
{
    fastUseItemsUI->SetDelegate(*this);
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listShopItems.size()); },
                            .fillRow =
                                [this](int row) {
                                    VipAddTimeCell& cell = table.Dequeue<VipAddTimeCell>();
                                    const int shopId = listShopItems.at(static_cast<std::size_t>(row));
                                    const int itemId = ItemOfShopRow(shopId);
                                    // The row given here comes back as cell.Index when the cell is
                                    // used or bought from.
                                    cell.Show(row, itemId, GetItemCount(itemId), ShopInfo::Get(shopId).Cash);
                                    // A tap is a hold of one item, so the button sends one request either way.
                                    fastUseItemsUI->Attach(cell.ObjBtnUse, cell.GetNode());
                                    // Cells are dequeued for reuse, so the handler is Set rather
                                    // than added to those of an earlier row.
                                    cell.ObjBtnBuy.OnClick().Set(Owned([this, &cell] { BuyExp(cell); }));
                                }});
}

void HeroExpItemsDialog::Show(Ref<HeroModel> shown, std::vector<int> items)
{
    hero = std::move(shown);
    listShopItems = std::move(items);
    Refresh();
}

void HeroExpItemsDialog::Refresh()
{
    const InventoryModel& owned = GameFlow::Instance().Client().Inventory();
    // Keyed by item, so two shop rows that sell the same item share one count.
    inventory = {};
    for (const int shopId : listShopItems) {
        const int itemId = ItemOfShopRow(shopId);
        inventory[itemId] = owned.GetItemCount(itemId);
    }
    const int shownLevel = Level();
    const bool atTop = shownLevel >= LevelMax();
    // The exp table holds running totals. If level 3 starts at 100 and level 4 at 250, a total of
    // 160 shows as 60/150 and fills 0.4 of the bar.
    const std::int64_t start = ExpOfLevel(shownLevel);
    // At the top the row of the next level is not read, and a span of 0 stands for a full bar.
    const std::int64_t span = atTop ? 0 : ExpOfLevel(shownLevel + 1) - start;
    RefreshShowLevelExp(shownLevel, ExpSum() - start, static_cast<int>(span));
    table.ReloadData();
}

void HeroExpItemsDialog::RefreshShowLevelExp(int levelShown, std::int64_t expVal, int expUp)
{
    level.SetText(std::to_string(levelShown));
    // A span of 0 counts as the top too, which also keeps the division below from having a zero
    // divisor.
    const bool atTop = levelShown >= LevelMax() || expUp == 0;
    exp.SetActive(!atTop);
    if (!atTop)
        exp.SetText(ExpText(expVal, expUp));
    expBar.SetValue(atTop ? 1.0 : static_cast<double>(expVal) / expUp);
}

int HeroExpItemsDialog::ItemOfRow(int row) const
{
    return ItemOfShopRow(listShopItems.at(static_cast<std::size_t>(row)));
}

// Shows the message itself when it returns true, so a caller only has to stop.
bool HeroExpItemsDialog::IsAtTopLevel()
{
    if (Level() < LevelMax())
        return false;
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice),
                                   TextData::getClientText(GetKind().topLevelMessage));
    return true;
}

void HeroExpItemsDialog::OnReply(bool)
{
    // A refusal takes back what a hold has previewed.
    if (hero)
        Refresh();
}

void HeroExpItemsDialog::BuyExp(const VipAddTimeCell& cell)
{
    if (IsAtTopLevel())
        return;
    const int shopId = listShopItems.at(static_cast<std::size_t>(cell.Index));
    // The price sent is the one in the shop table, the same that the row displays.
    GameFlow::Instance().NET_BuyHeroItem(shopId, ShopInfo::Get(shopId).Cash, hero->Id(),
                                         Owned(&HeroExpItemsDialog::OnReply), true);
}

int HeroExpItemsDialog::GetItemCount(int itemId)
{
    return inventory.ValueOr(itemId, 0);
}

// The first parameter of the item is its exp; an unknown item or one without parameters gives 0.
int HeroExpItemsDialog::ExpPerItem(int itemId)
{
    const ItemInfo* item = ItemInfo::Find(itemId);
    return item && !item->Params.empty() ? item->Params.front() : 0;
}

int HeroExpItemsDialog::StartUseItem(const Node& objItem)
{
    // At the top the player gets the message and 0 is returned in place of an item id.
    if (IsAtTopLevel())
        return 0;
    return ItemOfRow(objItem.Get<VipAddTimeCell>().Index);
}

void HeroExpItemsDialog::EndUseItem(int itemId, int itemCount)
{
    GameFlow::Instance().NET_UseItemHero(itemId, {hero->Id()}, itemCount, Owned(&HeroExpItemsDialog::OnReply));
}

void HeroExpItemsDialog::RefreshUsed(int itemId, int itemCount)
{
    // Only the local copy drops. The model's own count is read again when the reply arrives.
    inventory[itemId] -= itemCount;
    table.RefreshVisibleRows();
}

HeroExpItemsDialog::Kind HeroAddExpUI::GetKind() const
{
    return {HeroModel::MaxLevel, Text::HeroAtTopLevel};
}

int HeroAddExpUI::Level()
{
    return Hero().Level();
}

std::int64_t HeroAddExpUI::ExpSum()
{
    return Hero().ExpSum();
}

int HeroAddExpUI::ExpOfLevel(int levelAt)
{
    return HeroExpInfo::Get(levelAt).Exp;
}

HeroExpItemsDialog::Kind HeroAddSkillExpUI::GetKind() const
{
    // Refresh asks for the row after the shown level only below this cap, so row 6 of the skill
    // table is not needed.
    return {TopSkillLevel, Text::SkillAtTopLevel};
}

int HeroAddSkillExpUI::Level()
{
    return Hero().KyNang().Level();
}

std::int64_t HeroAddSkillExpUI::ExpSum()
{
    // Has to be a total over all levels, as for the hero, because Refresh subtracts the start of
    // the current level from it.
    return Hero().KyNang().Exp();
}

int HeroAddSkillExpUI::ExpOfLevel(int levelAt)
{
    return SkillOfHeroExpInfo::Get(levelAt).Exp;
}

} // namespace velmor
