/*
 * Runs the item tab of the bag and decides what using an item leads to. OnSwitch builds or
 * refreshes the grid by comparing versionInventory with the model, and a picked cell sets
 * selectedItemId through ShowSelectedItem. ActionOf maps that item to an action: some are sent to
 * the server straight away, while others open the screen for recruiting, heroes, VIP or a new
 * name. Replies to uses, renames and deletions come back to Refresh, which reads the counts again.
 */
#include "features/equipment/inventory/InventoryTabItem.h"

#include "app/GameFlow.h"
#include "app/account/ChangeNameUI.h"
#include "data/ids/ItemId.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/text/TextData.h"
#include "features/equipment/inventory/InventoryBag.h"
#include "features/equipment/inventory/InventoryDeleteMultiUI.h"
#include "features/equipment/inventory/InventoryGridItemUI.h"
#include "features/equipment/inventory/ItemCellUI.h"
#include "features/equipment/inventory/OpenInventory.h"
#include "features/heroes/detail/OpenHeroDetail.h"
#include "features/heroes/recruit/OpenRecruitHero.h"
#include "features/shop/vip/OpenVip.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/player/GameModel.h"
#include "state/requests/equipment/EquipmentResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/inventory/ItemText.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr int MultiUse = 10;

/// What using an item does, by its use handler.
enum class UseAction { None, Recruit, VipExp, VipTime, HeroExp, HeroSkill, Server, Rename };

UseAction ActionOf(int itemId)
{
    // The writs are spent on the recruiting screen, whatever their row says.
    if (itemId == ItemId::NormalTicket || itemId == ItemId::SpecialTicket)
        return UseAction::Recruit;
    const ItemInfo* item = ItemInfo::Find(itemId);
    // An unknown item and one whose row is not usable both end as None, so UseItem does nothing
    // for them.
    if (!item || item->Usable < 1)
        return UseAction::None;
    switch (item->UseHandler) {
    case 1:
        return UseAction::VipExp;
    case 3:
        return UseAction::VipTime;
    case 10:
        return UseAction::HeroExp;
    case 11:
        return UseAction::HeroSkill;
    // These handlers need no screen here: the request names the item and the count, and the reply
    // may carry a reward.
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 21:
        return UseAction::Server;
    case 23:
        return UseAction::Rename;
    // A usable item with a handler not listed above lands here; its buttons show, but grey.
    default:
        return UseAction::None;
    }
}

bool CanUseHere(UseAction action)
{
    return action != UseAction::None;
}

/// The warlord first, then the others by power; without a warlord, the strongest first.
std::vector<Ref<HeroModel>> HeroesForDetail(const ClientModel& client)
{
    std::vector<Ref<HeroModel>> heroes;
    for (const auto& [id, hero] : client.UserHeroes().Heroes())
        heroes.push_back(hero);
    // Stable, so heroes of equal power keep the order the model gave them.
    std::ranges::stable_sort(heroes, std::greater{}, [](const Ref<HeroModel>& hero) { return hero->Power(); });
    const int warlord = client.UserHeroes().WarlordId();
    const auto found = std::ranges::find(heroes, warlord, [](const Ref<HeroModel>& hero) { return hero->Id(); });
    // Moves the warlord to the front without disturbing the rest: powers 900, 700, 500 with the
    // warlord at 500 become 500, 900, 700.
    if (found != heroes.end())
        std::rotate(heroes.begin(), found, found + 1);
    return heroes;
}

} // namespace

VELMOR_CONTROLLER(InventoryTabItem);

InventoryTabItem::InventoryTabItem() : itemCell(this, "itemCell"), gridInventory(this, "gridInventory") {}

void InventoryTabItem::OnSwitch(bool active)
{
    if (!active)
        return;
    const InventoryModel& inventory = InventoryBag::Model();
    if (versionInventory == 0) {
        versionInventory = inventory.Version();
        gridInventory->Show(Owned(&InventoryTabItem::ShowSelectedItem));
        ShowSelectedItem(0);
        ShowSlots();
    } else if (versionInventory != inventory.Version()) {
        Refresh();
    }
}

void InventoryTabItem::Refresh()
{
    versionInventory = InventoryBag::Model().Version();
    gridInventory->Reload();
    // Selecting the same id again re-reads its count, so an item used up since then empties the
    // panel.
    ShowSelectedItem(selectedItemId);
    ShowSlots();
}

void InventoryTabItem::Clean()
{
    versionInventory = 0;
    selectedItemId = 0;
    gridInventory->Clean();
}

void InventoryTabItem::ShowSlots() const
{
    const InventoryModel& inventory = InventoryBag::Model();
    InventoryBag::ShowSlots(numSlots, objBtnExpand, inventory.NumItemSlots(), inventory.ItemSize());
}

// Shows the panel for an item that is held and objNone otherwise. An id below 1 is not looked up,
// and a count of 0 also resets selectedItemId, which the buttons rely on.
void InventoryTabItem::ShowSelectedItem(int itemId)
{
    const int count = itemId >= 1 ? InventoryBag::Model().GetItemCount(itemId) : 0;
    selectedItemId = count >= 1 ? itemId : 0;
    objContent.SetActive(count > 0);
    objNone.SetActive(count <= 0);
    if (count <= 0)
        return;
    itemCell->ShowItem(itemId, count);
    const ItemInfo* item = ItemInfo::Find(itemId);
    const bool usable = item && item->Usable > 0;
    objGroupUse.SetActive(usable);
    // Ten at once also needs Multiply above 0 in the item's row.
    objUse10.SetActive(usable && item->Multiply > 0);
    // Usable decides whether the buttons are shown, ActionOf whether they respond.
    const bool here = CanUseHere(ActionOf(itemId));
    for (const Button& button : {btnUse, objUse10}) {
        button.SetGrey(!here);
        button.SetInteractable(here);
    }
}

void InventoryTabItem::UseItem()
{
    // The count is read again, as it may have changed since the item was picked.
    if (selectedItemId == 0 || InventoryBag::Model().GetItemCount(selectedItemId) < 1)
        return;
    switch (ActionOf(selectedItemId)) {
    case UseAction::Recruit:
        OpenRecruitHero();
        break;
    case UseAction::Server:
        SendUse(1);
        break;
    case UseAction::Rename:
        Rename();
        break;
    case UseAction::HeroExp:
        ShowHeroDetail(false);
        break;
    case UseAction::HeroSkill:
        ShowHeroDetail(true);
        break;
    case UseAction::VipExp:
    case UseAction::VipTime:
        // One call serves both; the flag is true for VipExp and false for VipTime.
        OpenVipItems(ActionOf(selectedItemId) == UseAction::VipExp);
        break;
    default:
        break;
    }
}

void InventoryTabItem::Use10()
{
    const int count = selectedItemId == 0 ? 0 : InventoryBag::Model().GetItemCount(selectedItemId);
    if (count < 1)
        return;
    // Sends up to ten in one request: 7 held sends 7, 25 held sends 10. Actions that open a screen
    // take no count, so they go the same way as a single use.
    if (ActionOf(selectedItemId) == UseAction::Server)
        SendUse(std::min(count, MultiUse));
    else
        UseItem();
}

// Takes selectedItemId as it stands, so callers must have checked that it is set and held.
void InventoryTabItem::SendUse(int count)
{
    GameFlow::Instance().NET_UseItem(selectedItemId, count, Owned(&InventoryTabItem::OnUsed));
}

void InventoryTabItem::OnUsed(const UseItemResponse& response)
{
    if (!response.Success())
        return;
    if (response.Reward)
        GameUI::Instance().ShowGiftRewards(response.Reward);
    // Also without a reward: the count on screen has changed.
    Refresh();
}

void InventoryTabItem::ShowHeroDetail(bool showSkill)
{
    const ClientModel& client = GameFlow::Instance().Client();
    const GameModel& game = client.GameModel();
    // Without kingdom info the castle name stays empty, as there is no capital to look up.
    OpenHeroDetail(
        {.List = HeroesForDetail(client),
         .Glory = game.Glory(),
         .PeakGloryLevel = game.PeakLevel(),
         .Castle = client.KingdomInfo() ? CastleInfo::Get(client.KingdomInfo()->Capital).Name : std::string(),
         .Tab = showSkill ? HeroDetailTab::Skill : HeroDetailTab::Hero});
}

void InventoryTabItem::Rename()
{
    const auto send = [this](ChangeNameUI& dialog, const std::string& name) {
        GameFlow::Instance().NET_ChangeRoleName(name, Owned([this, shown = Weak(dialog)](bool success) {
                                                    if (!success)
                                                        return;
                                                    Refresh();
                                                    if (shown)
                                                        shown->Close();
                                                }));
    };
    // Show's callback keeps its own copy of send, because the name is confirmed after Rename has
    // returned.
    OpenDialog<ChangeNameUI>("UI/ChangeNameUI", Owned([this, send](ChangeNameUI& dialog) {
                                 dialog.Show(Owned([send, &dialog](const std::string& name) { send(dialog, name); }));
                             }));
}

void InventoryTabItem::Delete()
{
    if (selectedItemId == 0)
        return;
    // Fixed here, so the message, the limit and the request concern the same item even if the
    // selection changes.
    const int itemId = selectedItemId;
    const std::string message = TextData::getClientText(Text::DeleteItemMessage, UIHelper::ItemName(itemId));
    const auto send = [this, itemId](InventoryDeleteMultiUI& dialog, int count) {
        GameFlow::Instance().NET_DeleteInventory(static_cast<int>(InventoryKind::Items), itemId, count,
                                                 Owned([this, shown = Weak(dialog)](bool success) {
                                                     if (!success)
                                                         return;
                                                     // Cleared even when some are left: removing 3 of 8
                                                     // empties the panel, and the item can be picked
                                                     // again.
                                                     selectedItemId = 0;
                                                     Refresh();
                                                     if (shown)
                                                         shown->Close();
                                                 }));
    };
    OpenDeleteMulti(TextData::getClientText(Text::DeleteTitle), message, InventoryBag::Model().GetItemCount(itemId),
                    Owned(send));
}

void InventoryTabItem::ExpandInventory()
{
    // Refresh runs once the expansion is granted, so the new places appear in the grid and the
    // slot count.
    InventoryBag::Expand(InventoryKind::Items, Text::ExpandItemMessage, Owned(&InventoryTabItem::Refresh));
}

} // namespace velmor
