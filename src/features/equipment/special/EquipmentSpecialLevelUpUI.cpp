/*
 * Draws the step from a piece's present bound-effect level to the next, and hands the confirm
 * press to the opener's callback. Show stores the record and the callback and draws through
 * Refresh; once a level is gained, the opener calls SetRecord and then Refresh with the following
 * level's amounts. NextLevel decides, for the drawing and for the press alike, whether there is a
 * step to take.
 */
#include "features/equipment/special/EquipmentSpecialLevelUpUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/tables/equipment/DacCheLevelInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"

namespace velmor {

VELMOR_CONTROLLER(EquipmentSpecialLevelUpUI);

namespace {

constexpr int MaxLevel = 10;

std::string LevelLine(int level)
{
    return Format("{0}: {1}", Unicode::ToUpper(TextData::getClientText(Text::HeroBindingLevel)), level);
}

// Levels 0 to 9 look up the row one above, so 9 asks for row 10, while 10 or a negative level
// gives null. Callers must test the result.
const DacCheLevelInfo* NextLevel(const Equipment& piece)
{
    return piece.PerLevel() >= 0 && piece.PerLevel() < MaxLevel ? DacCheLevelInfo::Find(piece.PerLevel() + 1) : nullptr;
}

} // namespace

void EquipmentSpecialLevelUpUI::Show(Ref<Equipment> equip, Ref<HeroAttributes> attr, int ownerId, int nextWithHero,
                                     int nextWithoutHero, Callback<> levelUp)
{
    materialImage.SetSprite(UIHelper::GetItemIcon(ItemId::TinhSa));
    equipment = std::move(equip);
    attributes = std::move(attr);
    heroId = ownerId;
    onLevelUp = std::move(levelUp);
    Refresh(nextWithHero, nextWithoutHero);
}

// Redraws nothing: Refresh has to follow, with the amounts that belong to the new record.
void EquipmentSpecialLevelUpUI::SetRecord(Ref<Equipment> equip, Ref<HeroAttributes> attr)
{
    equipment = std::move(equip);
    attributes = std::move(attr);
}

void EquipmentSpecialLevelUpUI::Refresh(int nextWithHero, int nextWithoutHero)
{
    const Equipment& piece = *equipment;
    const bool bound = piece.PerHeroId() > 0;
    const int level = piece.PerLevel();
    // A level that the server made up has no next row: nothing to show for it, and nothing to send.
    const DacCheLevelInfo* next = NextLevel(piece);
    objGroupBefore.SetActive(bound);
    objGroupAfter.SetActive(bound);
    if (bound)
        beforeStat->Show(piece, attributes->PerEffectWithHero(), attributes->PerEffectWithoutHero(), heroId);
    prevLevel.SetText(LevelLine(level));
    objNextMax.SetActive(level > MaxLevel - 1);
    afterStat->SetActive(next != nullptr);
    materialLine.SetActive(next != nullptr);
    nextLevel.SetActive(next != nullptr);
    // At level 10 or above the button stays although there is no next row, so that a press can
    // tell the player why.
    buttonConfirm.SetActive(next || level >= MaxLevel);
    if (!next)
        return;
    // Both sides show the same hero and effect, read from the piece; just the amounts differ.
    if (bound)
        afterStat->Show(piece, nextWithHero, nextWithoutHero, heroId);
    nextLevel.SetText(LevelLine(level + 1));
    UIHelper::SetCost(next->NeedTinhSa, GameFlow::Instance().Client().Inventory().GetItemCount(ItemId::TinhSa),
                      materialsCost);
}

void EquipmentSpecialLevelUpUI::LevelUp()
{
    if (NextLevel(*equipment))
        return onLevelUp();
    // Below the top level with no row to pay for, a press does nothing. The message is left for
    // level 10 and above.
    if (equipment->PerLevel() < MaxLevel)
        return;
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::UpgradeTitle),
                                   TextData::getClientText(Text::BindingMaxLevel));
}

} // namespace velmor
