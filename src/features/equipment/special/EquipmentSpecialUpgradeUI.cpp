/*
 * Lets the player choose how a piece's hero-bound effect is rolled, prices that choice, and shows
 * the present effect beside a roll that awaits its decision. RefreshOptions turns the toggles, the
 * value filter and the picked hero into the material count and cash total, which SendUpgrade later
 * passes on unchanged. Refresh draws from the piece's record and decides which controls are open.
 * Rolls and their confirmation go to the opener through callbacks, while LevelUp talks to the
 * server itself and drives a second dialog.
 */
#include "features/equipment/special/EquipmentSpecialUpgradeUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "features/equipment/special/EquipmentSpecialLevelUpUI.h"
#include "features/heroes/OpenHeroPicker.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/equipment/EquipmentResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"
#include "ui_common/text/Palette.h"

namespace velmor {

VELMOR_CONTROLLER(EquipmentSpecialUpgradeUI);

namespace {

constexpr int RollMaterial = 19;
constexpr int SureSuccessPercent = 100;
constexpr int PlainSuccessPercent = 80;
constexpr int MaxGrade = 10;
/// Troop size tops out one grade lower.
constexpr int CommandType = 4;
constexpr int HelpWidth = 1000;

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

int Price(PriceId id)
{
    return Client().GetPrice(id);
}

std::string LevelLine(int level)
{
    return Format("{0}: {1}", Unicode::ToUpper(TextData::getClientText(Text::HeroBindingLevel)), level);
}

} // namespace

void EquipmentSpecialUpgradeUI::OnCreate()
{
    imageMaterialUpgrade.SetSprite(UIHelper::GetItemIcon(ItemId::DacCheNgan));
    // The generic parameter lets one handler serve the toggles and the dropdown. The new value is
    // ignored because RefreshOptions reads the widgets afresh.
    const auto options = [this](auto) { RefreshOptions(); };
    toogleUseCash.OnChanged().Add(Owned(options));
    toggleNewHero.OnChanged().Add(Owned(options));
    toggleKeepAttrType.OnChanged().Add(Owned(options));
    filterAttrValue.OnChanged().Add(Owned(options));
}

void EquipmentSpecialUpgradeUI::Show(Ref<Equipment> equipment, Ref<HeroAttributes> attributes, int ownerId,
                                     UpgradeCallback upgrade, Callback<bool> confirmResult, Callback<> levelUp)
{
    // The record has to be in place before RefreshDefault at the end, which reads it at once.
    onUpgrade = std::move(upgrade);
    onConfirmResult = std::move(confirmResult);
    onLevelUp = std::move(levelUp);
    equip = std::move(equipment);
    attr = std::move(attributes);
    heroId = ownerId;
    toggleNewHero.SetOnSilently(true);
    toogleUseCash.SetOnSilently(true);
    toggleKeepAttrType.SetOnSilently(false);
    filterAttrValue.SetIndexSilently(0);
    // Zero stands for any hero, so a pick made for an earlier piece does not carry over.
    perHeroId = 0;
    RefreshDefault();
}

void EquipmentSpecialUpgradeUI::SetRecord(Ref<Equipment> equipment, Ref<HeroAttributes> attributes)
{
    equip = std::move(equipment);
    attr = std::move(attributes);
}

// Redraws everything after a new record. While a roll is pending the options are left alone,
// because RefreshOptions would open the hero button by its toggle without looking at the pending
// state.
void EquipmentSpecialUpgradeUI::RefreshDefault()
{
    if (!equip->PerCanRevert())
        RefreshOptions();
    Refresh();
}

// Recomputes the price from the present choices and keeps it in materialCount and totalCash. It
// must run after every change of an option or of the picked hero, or SendUpgrade would pass on an
// outdated price.
void EquipmentSpecialUpgradeUI::RefreshOptions()
{
    if (perHeroId > 0) {
        UIHelper::SetHeroName(selectedHeroName, HeroInfo::Get(perHeroId));
    } else {
        selectedHeroName.SetText(TextData::getClientText(Text::BindingAnyHero));
        selectedHeroName.SetColor(TextColor::Gold);
    }
    const bool sure = toogleUseCash.IsOn(), newHero = toggleNewHero.IsOn(), keepType = toggleKeepAttrType.IsOn();
    const bool keepValue = filterAttrValue.Index() != 0;
    successPercent.SetText(Format("{0}%", sure ? SureSuccessPercent : PlainSuccessPercent));
    buttonSelectHero.SetEnableButton(newHero);
    // Keeping the value makes sense only on top of keeping the type, and only for a piece that has
    // an effect. Refresh applies the same condition, so change both together.
    filterAttrValue.SetInteractable(keepType && equip->PerHeroId() != 0 && !equip->PerCanRevert());

    // The parts add up: one for the sure success, one for the hero, one for the type or value.
    // With the settings that Show makes (sure success, new hero, none picked, type not kept) only
    // the SpecialUpgradeWithCash price is charged.
    int cash = sure ? Price(PriceId::SpecialUpgradeWithCash) : 0;
    // Keeping the old hero and naming a new one are priced apart and exclude each other; a new
    // hero left to chance adds nothing.
    if (!newHero)
        cash += Price(PriceId::SpecialUpgradeKeepHero);
    else if (perHeroId > 0)
        cash += Price(PriceId::SpecialUpgradeNewHero);
    // The value price replaces the type price rather than adding to it, and a filter left set
    // counts for nothing here while the type toggle is off.
    if (keepType)
        cash += Price(keepValue ? PriceId::SpecialUpgradeFilterValue : PriceId::SpecialUpgradeKeepEffect);
    costCashLine.SetActive(cash > 0);
    if (cash > 0)
        UIHelper::SetCost2(cash, Client().GameModel().Cash(), costCash);
    totalCash = cash;

    const InventoryModel& bag = Client().Inventory();
    const int freeRolls = bag.GetItemCount(ItemId::FreeDacChe);
    // One free roll in the bag is enough to bring the material count to 0 instead of 19. The cash
    // total above is not reduced by it.
    if (freeRolls > 0) {
        materialCount = 0;
        imageMaterialUpgrade.SetSprite(UIHelper::GetItemIcon(ItemId::FreeDacChe));
        materialCost.SetText(TextData::getClientText(Text::FreeUsesLeft, freeRolls));
        materialCost.SetColor(TextColor::Gold);
    } else {
        materialCount = RollMaterial;
        // The icon is set again here because an earlier pass may have put the free-roll icon in
        // its place.
        imageMaterialUpgrade.SetSprite(UIHelper::GetItemIcon(ItemId::DacCheNgan));
        UIHelper::SetCost(RollMaterial, bag.GetItemCount(ItemId::DacCheNgan), materialCost);
    }
}

// Draws the record and opens or closes the controls to suit it. The states are an unbound piece, a
// bound piece, and either of them with a roll pending.
void EquipmentSpecialUpgradeUI::Refresh()
{
    const Equipment& piece = *equip;
    const bool bound = piece.PerHeroId() != 0, pending = piece.PerCanRevert();
    btnLevelUp.SetEnableButton(piece.PerEffectId() != 0);
    equipPerLevel.SetText(LevelLine(piece.PerLevel()));
    beforeNone.SetActive(!bound);
    beforeStat->SetActive(bound);
    if (bound)
        beforeStat->Show(piece, attr->PerEffectWithHero(), attr->PerEffectWithoutHero(), heroId);

    // A roll that waits for its decision freezes the options it was made with.
    if (pending)
        buttonSelectHero.SetEnableButton(false);
    else
        buttonSelectHero.SetEnableButton(toggleNewHero.IsOn());
    toggleNewHero.SetInteractable(!pending);
    toogleUseCash.SetInteractable(!pending);
    textNewHero.SetColor(pending ? TextColor::Unusable : TextColor::Gold);
    textUseCash.SetColor(pending ? TextColor::Unusable : TextColor::Gold);

    // There is a hero or type to keep only once the piece is bound, and nothing may change while a
    // roll waits.
    const bool keepable = bound && !pending;
    toggleKeepHero.SetInteractable(keepable);
    toggleKeepAttrType.SetInteractable(keepable);
    textKeepHero.SetColor(keepable ? TextColor::Gold : TextColor::Unusable);
    textKeepAttrType.SetColor(keepable ? TextColor::Gold : TextColor::Unusable);
    filterAttrValue.SetInteractable(toggleKeepAttrType.IsOn() && keepable);

    // The next hero's id alone is not enough: the roll shows only while the record also says that
    // it can be reverted.
    const bool rolled = piece.NextPerHeroId() != 0 && pending;
    afterStat->SetActive(rolled);
    if (rolled)
        afterStat->ShowNext(piece, attr->NextPerEffectWithHero(), attr->NextPerEffectWithoutHero(), heroId);

    // One of three button sets fits the state. With nothing pending the player may roll; a pending
    // roll on an unbound piece gets objConfirmResult, and one on a bound piece gets
    // objGroupButtons.
    objBtnUpgrade.SetActive(!pending);
    objConfirmResult.SetActive(pending && piece.PerHeroId() == 0);
    objGroupButtons.SetActive(pending && piece.PerHeroId() > 0);
}

void EquipmentSpecialUpgradeUI::Upgrade()
{
    const Equipment& piece = *equip;
    GameUI& ui = GameUI::Instance();
    const std::string title = TextData::getClientText(Text::HeroBindingTitle);
    // Picking the hero the piece already has is refused. The test for an id of at least 1 matters:
    // on an unbound piece with no hero picked both ids are 0, and they would otherwise count as
    // the same hero.
    if (toggleNewHero.IsOn() && piece.PerHeroId() >= 1 && perHeroId == piece.PerHeroId())
        return ui.ShowMessage(title, TextData::getClientText(Text::BindingSameHero));
    // With hero, type and value all kept, a roll would have nothing left to change.
    if (toggleKeepHero.IsOn() && toggleKeepAttrType.IsOn() && filterAttrValue.Index() != 0)
        return ui.ShowMessage(title, TextData::getClientText(Text::BindingKeepsAll));
    // The top grade is 10, but 9 for effect type 4. An effect of that type at 9 therefore asks
    // first, while another type at 9 rolls straight away.
    const bool atTop =
        piece.PerEffectId() == CommandType ? piece.PerEffectVal() == MaxGrade - 1 : piece.PerEffectVal() == MaxGrade;
    if (!atTop)
        return SendUpgrade();
    // Rolling away a top grade needs a second press, so the roll is sent from the answer and not
    // from here.
    ui.ShowMessageAction(title, TextData::getClientText(Text::BindingAtTop), Owned([title](MessageActionUI& question) {
                             question.SetNameActions({title});
                             question.SetNameCancel(TextData::getClientText(Text::Cancel));
                         }),
                         Owned([this](MessageActionUI& question, int) {
                             question.Close();
                             SendUpgrade();
                         }));
}

void EquipmentSpecialUpgradeUI::SendUpgrade()
{
    // The order of the four flags is a contract with the opener, which unpacks them by position.
    // All are bool, so a swap would still compile.
    onUpgrade(materialCount, perHeroId, totalCash,
              {toggleKeepHero.IsOn(), toggleKeepAttrType.IsOn(), filterAttrValue.Index() != 0, toogleUseCash.IsOn()});
}

void EquipmentSpecialUpgradeUI::ShowSelectHero()
{
    const auto choose = [this](const Ref<HeroModel>& hero, const Callback<>& close) {
        // The picker also offers no hero at all; that arrives as null and becomes 0, meaning any
        // hero.
        perHeroId = hero ? hero->Id() : 0;
        RefreshOptions();
        close();
    };
    const auto rareOnly = [](HeroPicking::Heroes& heroes) {
        // A hero whom the realm does not know cannot take an effect either.
        std::erase_if(heroes, [](const Ref<HeroModel>& hero) {
            const velmor::HeroInfo* info = hero ? HeroInfo::Find(hero->Id()) : nullptr;
            // Removes heroes with a Rare of 0 as well as unknown ones. A null entry is kept.
            return hero && (!info || info->Rare == 0);
        });
    };
    OpenHeroPicker(*this, {.Filter = rareOnly, .OnPick = Owned(choose), .OfferNone = true});
}

void EquipmentSpecialUpgradeUI::ShowHelp()
{
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::GuideTitle),
                                   TextData::getClientText(Text::BindingHelp), TextAlignment::Left, HelpWidth);
}

// Works in two rounds. The review request fetches the next level's amounts, which the dialog needs
// before it can show anything; each confirm then sends the real request, whose reply already
// carries the amounts for the level after that. The dialog can so stay open for several levels in
// a row.
void EquipmentSpecialUpgradeUI::LevelUp()
{
    const int equipId = equip->Id();
    GameFlow::Instance().NET_ReviewPerEquipLevelUp(
        equipId, heroId, Owned([this](const ReviewLevelUpResponse& reply) {
            if (!reply.Success())
                return;
            // The reply is copied into the closure because the dialog is filled later, when its
            // layout is there.
            const auto fill = [this, reply](EquipmentSpecialLevelUpUI& dialog) {
                // The player may close the dialog before the server answers, so the reply tests
                // this weak handle before touching it.
                const Weak<EquipmentSpecialLevelUpUI> open(dialog);
                dialog.Show(equip, attr, heroId, reply.PerEffectHero, reply.PerEffectNoHero, Owned([this, open] {
                                GameFlow::Instance().NET_PerEquipLevelUp(
                                    equip->Id(), heroId, Owned([this, open](const ReviewLevelUpResponse& next) {
                                        if (!next.Success())
                                            return;
                                        // This must come first: the opener answers by calling
                                        // SetRecord on this dialog, which replaces equip and attr.
                                        // Only then does the level dialog receive the new level
                                        // and not the old one.
                                        if (onLevelUp)
                                            onLevelUp();
                                        if (open) {
                                            open->SetRecord(equip, attr);
                                            open->Refresh(next.PerEffectHero, next.PerEffectNoHero);
                                        }
                                        // The opener does not redraw after a level-up, so this
                                        // view does it, whether or not the level dialog is still
                                        // open.
                                        Refresh();
                                    }));
                            }));
            };
            OpenDialog<EquipmentSpecialLevelUpUI>("UI/EquipmentSpecialLevelUpUI", Owned(fill));
        }));
}

} // namespace velmor
