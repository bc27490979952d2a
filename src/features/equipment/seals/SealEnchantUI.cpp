/*
 * Offers one enchant attempt on a seal and reveals its outcome in a second dialog. Refresh puts
 * the seal beside a preview one level higher, then RefreshCost prices that level from the two
 * toggles, the bag and the running event. Confirm passes the amounts of the optional items to the
 * opener's callback. In the result dialog, Show fills the texts and starts the clip, whose event
 * comes back through EnchantSealAnimEvent to reveal the content.
 */
#include "features/equipment/seals/SealEnchantUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/seals/SealEnchantInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "data/text/TextData.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/equipment/EquipmentPreview.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(SealEnchantUI);
VELMOR_CONTROLLER(EnchantSealAnimEvent);
VELMOR_CONTROLLER(SealEnchantResultUI);

namespace {

// A seal at 29 is the last that can be shown here, with 30 as its preview.
constexpr int MaxEnchantLevel = 30;

const ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

// Takes 0 for a seal without a hero and then skips the table lookup.
int OwnerKingdom(int heroId)
{
    // A hero whom the realm does not know belongs to no kingdom.
    const HeroInfo* info = heroId != 0 ? HeroInfo::Find(heroId) : nullptr;
    return info ? info->Kingdom : 0;
}

} // namespace

SealEnchantUI::SealEnchantUI() : cellFrom(this, "cellFrom"), cellTo(this, "cellTo") {}

void SealEnchantUI::OnCreate()
{
    DialogController::OnCreate();
    iconBinhAn.SetSprite(UIHelper::GetItemIcon(ItemId::BuaBinhAn));
    iconTinhThiet.SetSprite(UIHelper::GetItemIcon(ItemId::TinhThiet));
    iconCuongHoaThach.SetSprite(UIHelper::GetItemIcon(ItemId::CuongHoaThach));
    // The new state is ignored because RefreshCost reads both toggles itself. It also reads
    // `equipment`, so Show must have set that before a toggle changes.
    toggleBinhAn.OnChanged().Add(Owned([this](bool) { RefreshCost(); }));
    toggleTinhThiet.OnChanged().Add(Owned([this](bool) { RefreshCost(); }));
}

void SealEnchantUI::Show(Ref<Equipment> equip, int owner, Callback<int, int> confirm)
{
    equipment = std::move(equip);
    heroId = owner;
    onConfirm = std::move(confirm);
    Refresh();
}

void SealEnchantUI::Refresh()
{
    const Equipment& seal = *equipment;
    // Leaves before any lookup for the level after the last. Refresh takes no argument and reads
    // the held seal again, so the opener can call it after each attempt.
    if (seal.SealEnchantLevel() >= MaxEnchantLevel) {
        Close();
        return;
    }
    const int ownerKingdom = OwnerKingdom(heroId);
    cellFrom->ShowSeal(seal, ownerKingdom, false, false);
    SealPreview next = SealPreview::Of(seal);
    // The level is raised on the preview alone; the seal keeps its own.
    next.EnchantLevel = seal.SealEnchantLevel() + 1;
    cellTo->ShowSeal(next, false, ownerKingdom == seal.SealKingdom(), false);
    successRate.SetText(
        TextData::getClientText(Text::SealEnchantChance, SealEnchantInfo::Get(next.EnchantLevel).SuccessPercent));
    // Follows the event alone, whereas the sale badge in RefreshCost also needs the event's price
    // to be lower.
    objEventPromotionBonusRate.SetActive(!Client().Activity().EventEnhanceSeal().Hide());
    RefreshCost();
}

void SealEnchantUI::RefreshCost()
{
    const SealEnchantInfo& next = SealEnchantInfo::Get(equipment->SealEnchantLevel() + 1);
    const InventoryModel& bag = Client().Inventory();
    lineBinhAn.SetActive(toggleBinhAn.IsOn());
    if (toggleBinhAn.IsOn()) {
        // Kept when the toggle goes off again, so the field alone does not say whether the item is
        // wanted.
        numBinhAn = next.NeedBuaBinhAn;
        UIHelper::SetRequireMaterialCount(costBinhAn, next.NeedBuaBinhAn, bag.GetItemCount(ItemId::BuaBinhAn));
    }
    lineTinhThiet.SetActive(toggleTinhThiet.IsOn());
    if (toggleTinhThiet.IsOn()) {
        numTinhThiet = next.NeedTinhThiet;
        UIHelper::SetRequireMaterialCount(costTinhThiet, next.NeedTinhThiet, bag.GetItemCount(ItemId::TinhThiet));
    }
    const bool eventRunning = !Client().Activity().EventEnhanceSeal().Hide();
    // The event's price counts only where it is the lower one.
    const int stones =
        eventRunning ? std::min(next.NeedCuongHoaThachSaleOff, next.NeedCuongHoaThach) : next.NeedCuongHoaThach;
    // True only if the full price is above `stones`, which also keeps the division below from
    // dividing by zero. A price of 30 cut to 20 gives 10 * 100 / 30, shown as -33%.
    const bool discounted = eventRunning && stones < next.NeedCuongHoaThach;
    badgeSaleOff.SetActive(discounted);
    if (discounted)
        percentSaleOff.SetText(Format("-{0}%", (next.NeedCuongHoaThach - stones) * 100 / next.NeedCuongHoaThach));
    UIHelper::SetRequireMaterialCount(costCuongHoaThach, stones, bag.GetItemCount(ItemId::CuongHoaThach));
    UIHelper::SetCost(next.NeedGold, Client().RealGold(), costGold);
}

void SealEnchantUI::Confirm()
{
    // The toggle decides, and 0 stands for an item that is not to be used.
    onConfirm(toggleBinhAn.IsOn() ? numBinhAn : 0, toggleTinhThiet.IsOn() ? numTinhThiet : 0);
}

void EnchantSealAnimEvent::OnCreate()
{
    animator.OnEvent("ShowResult").Add(Owned([this] { ShowResult(); }));
}

void EnchantSealAnimEvent::Init(Callback<> showResult)
{
    // Stored before the clip starts, since the clip's event calls it.
    onShowResult = std::move(showResult);
    animator.Play("enchant_result");
}

SealEnchantResultUI::SealEnchantResultUI() : animEvent(this, "animEvent"), cellEquip(this, "cellEquip") {}

void SealEnchantResultUI::Show(const Equipment& equip, int heroId, bool success, int levelFrom, int levelTo)
{
    arrow.SetColor(success ? TextColor::Plain : TextColor::Failed);
    // Kept for ShowResult, which runs later from the clip and gets no arguments.
    isSuccess = success;
    levelOld.SetText(Format("+{0}", levelFrom));
    levelNew.SetText(Format("+{0}", levelTo));
    levelNew.SetColor(success ? TextColor::Won : TextColor::Lost);
    cellEquip->ShowSeal(equip, OwnerKingdom(heroId), false, false);
    // Comes last, so that the texts and the cell are filled before the clip can reveal them.
    animEvent->Init(Owned([this] { ShowResult(); }));
}

void SealEnchantResultUI::ShowResult()
{
    objContent.SetActive(true);
    objEffectSuccess.SetActive(isSuccess);
    objEffectFailed.SetActive(!isSuccess);
}

} // namespace velmor
