/*
 * Shows one seal with what can be done to it, and turns the choices made in the seal dialogs into
 * server requests. Each upgrade or change follows one path: it declines an unreadable record,
 * opens a dialog on the current seal, and sends the request from that dialog's confirm callback.
 * After a successful reply the view is drawn again from its current record, which a fusion or a
 * replacement may have swapped for another. Whether a hero is set decides the owner id that is
 * sent and where the attributes come from.
 */
#include "features/equipment/seals/SealViewUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/EquipmentType.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/seals/SealEnchantInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "data/text/TextData.h"
#include "features/equipment/seals/OpenSealView.h"
#include "features/equipment/seals/SealEnchantUI.h"
#include "features/equipment/seals/SealFusionUI.h"
#include "features/equipment/seals/SealKingdomUI.h"
#include "features/equipment/seals/SealUpgradeLevelUI.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/requests/equipment/EquipmentResponses.h"
#include "state/rules/equipment/EquipmentStats.h"
#include "state/rules/equipment/EquipmentUpgrades.h"
#include "ui_common/dialogs/DialogFlows.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(SealViewUI);

namespace {

constexpr int MaxQuality = 5;
constexpr int MaxEnchantLevel = 30;
constexpr int MaxSealLevel = 60;
constexpr int HelpSealWidth = 1200;
constexpr int HelpExtraWidth = 1050;
/// The quality from which each extra row can be opened.
constexpr std::array<int, 3> ExtraRowQuality{3, 4, 5};

const ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

bool IsEnhanceEventRunning()
{
    return !Client().Activity().EventEnhanceSeal().Hide();
}

} // namespace

// `onReplace` is given a callback that takes a seal, and through it the replacement reaches
// RefreshSeal on the open view. Without `onReplace` the view gets an empty callback and hides its
// replace button.
void OpenSealView(Ref<Equipment> seal, Ref<HeroModel> hero, bool viewOnly, Callback<Callback<Ref<Equipment>>> onReplace)
{
    // Its rows would be looked up in tables that lack them: there is nothing to offer.
    if (!seal->IsReadable())
        return;
    OpenDialog<SealViewUI>("UI/SealViewUI",
                           GameUI::Instance().Owned([seal, hero, viewOnly, onReplace](SealViewUI& view) {
                               // With a hero the view shows that hero's seal attributes; otherwise
                               // they are looked up in the bag by the seal's id.
                               const Ref<HeroAttributes> attributes =
                                   hero ? hero->AttSeal.Share() : Client().Inventory().GetEquipAttributes(seal->Id());
                               Callback<> replace;
                               const Callback<Ref<Equipment>> show = view.Owned(&SealViewUI::RefreshSeal);
                               if (onReplace)
                                   replace = view.Owned([onReplace, show] { onReplace(show); });
                               view.ShowSeal(seal, attributes, hero, viewOnly, std::move(replace));
                           }));
}

SealViewUI::ExtraRow::ExtraRow(Controller* view, const std::string& id)
    : Lock(view, id + ".objLock"), Open(view, id + ".btnOpen"), Name(view, id + ".effectName"),
      Value(view, id + ".effectValue")
{
}

SealViewUI::SealViewUI() : equipCell(this, "equipCell") {}

void SealViewUI::OnCreate()
{
    DialogController::OnCreate();
    // Each row's open control names its row in the layout.
    for (const ExtraRow& row : subAttributes) {
        // The property counts from 0, as UnlockExtra adds 1 before it names the row to the dialog
        // and the server.
        const int index = row.Open.Property<int>("extraIndex");
        row.Open.OnClick().Set(Owned([this, index] { UnlockExtra(index); }));
    }
}

void SealViewUI::ShowSeal(Ref<Equipment> equip, Ref<HeroAttributes> attr, Ref<HeroModel> wearer, bool viewOnly,
                          Callback<> replace)
{
    equipment = std::move(equip);
    attributes = std::move(attr);
    hero = std::move(wearer);
    isViewOnly = viewOnly;
    onReplace = std::move(replace);
    objBtnReplace.SetActive(static_cast<bool>(onReplace));
    Refresh();
}

void SealViewUI::RefreshSeal(Ref<Equipment> equip)
{
    equipment = std::move(equip);
    // With a hero, the attributes taken at opening are kept. Bag attributes belong to one seal id,
    // so they must follow the new seal, or its rows would show the old one's values.
    if (!hero)
        attributes = Client().Inventory().GetEquipAttributes(equipment->Id());
    Refresh();
}

// The requests below carry this id, with 0 for a seal that has no hero.
int SealViewUI::OwnerId() const
{
    return hero ? hero->Id() : 0;
}

int SealViewUI::OwnerKingdom() const
{
    // A hero whom the realm does not know belongs to no kingdom.
    const HeroInfo* info = hero ? HeroInfo::Find(hero->Id()) : nullptr;
    return info ? info->Kingdom : 0;
}

void SealViewUI::Refresh()
{
    // The server may have changed the seal since it was drawn, into one that the tables cannot describe: the view
    // keeps what it showed, and each action declines it.
    if (!equipment->IsReadable())
        return;
    const Equipment& seal = *equipment;
    const int quality = seal.Quality();
    UIHelper::SetEquipmentName(titleName, seal);
    equipKingdom.SetSprite(UIHelper::GetKingdomIcon(seal.SealKingdom()));
    const int ownerKingdom = OwnerKingdom();
    // The hero is tested first because the set rule needs one; without a hero the seal is drawn as
    // having no active set.
    const bool setActive = hero && DataHelper::IsSealActiveEquipmentSet(*hero);
    const bool kingdomBonus = ownerKingdom == seal.SealKingdom();
    equipKingdomEffect.SetColor(kingdomBonus ? TextColor::Enough : TextColor::Inactive);
    equipKingdom.SetGrey(!kingdomBonus);
    objBtnChangeKingdom.SetActive(!isViewOnly);
    equipCell->ShowSeal(seal, ownerKingdom, false, setActive);
    equipQuality.SetSprite(UIHelper::GetEquipmentQuality(quality));
    // Quality 5 has no next step, so this button and the fusion one both go, and the mark for the
    // top quality takes their place.
    objBtnUpgradeQuality.SetActive(!isViewOnly && quality < MaxQuality);
    objBtnFusion.SetActive(!isViewOnly && quality < MaxQuality);
    objQualityMax.SetActive(quality == MaxQuality);
    objBtnEnhance.SetActive(!isViewOnly && seal.SealEnchantLevel() < MaxEnchantLevel);
    equipQualityLevel.SetActive(quality < MaxQuality);
    if (quality < MaxQuality)
        equipQualityLevel.SetText(
            TextData::getClientText(Text::QualityRaiseAtLevel, SealQualityInfo::Get(quality).MaxLevel));
    // A seal below the top quality keeps this button even at its level cap, and UpgradeLevel then
    // explains the cap. Apart from view only mode, the button goes only for a seal of quality 5
    // that has reached level 60.
    objBtnUpgradeLevel.SetActive(!isViewOnly && (quality < MaxQuality || seal.Level() < MaxSealLevel));
    equipmentLevel.SetText(TextData::getClientText(Text::EquipmentLevelCap, DataHelper::SealLevelMax(seal)));
    // Rolling again needs an open row, and the first row stands for all three here.
    objBtnChangeExtra.SetActive(!isViewOnly && seal.SealExtra1Id() > 0);
    const std::array<int, 3> extraIds{seal.SealExtra1Id(), seal.SealExtra2Id(), seal.SealExtra3Id()};
    for (int row = 0; row < 3; ++row)
        ShowExtraAttribute(row, ExtraRowQuality[row], extraIds[row]);

    // At the last enchant level there is no next row, and no enchant button either.
    const SealEnchantInfo* next = SealEnchantInfo::Find(seal.SealEnchantLevel() + 1);
    // A true result also proves that `next` is not null, so the code that reads it must stay
    // behind this flag.
    const bool discounted =
        !isViewOnly && next && IsEnhanceEventRunning() && next->NeedCuongHoaThachSaleOff < next->NeedCuongHoaThach;
    badgeSaleOff.SetActive(discounted);
    // Whole percent, rounded down: a need of 30 cut to 20 gives 10 * 100 / 30 = 33. The
    // multiplication has to come first, as 10 / 30 would already be 0.
    if (discounted)
        saleOffCuongHoaThach.SetText(Format("-{0}%", (next->NeedCuongHoaThach - next->NeedCuongHoaThachSaleOff) * 100 /
                                                         next->NeedCuongHoaThach));
}

// A row is in one of three states: locked by quality, ready to be opened when its id is 0, or
// showing its effect. At quality 4 the first two rows are past their lock, while the third still
// needs 5.
void SealViewUI::ShowExtraAttribute(int attIdx, int qualityUnlocked, int extraId) const
{
    const ExtraRow& row = subAttributes.at(attIdx);
    const bool locked = equipment->Quality() < qualityUnlocked;
    row.Lock.SetActive(locked);
    row.Open.SetActive(!locked && extraId == 0);
    const bool shown = !locked && extraId > 0;
    row.Name.SetActive(shown);
    row.Value.SetActive(shown);
    if (shown)
        UIHelper::SetExtraEffectInfo(row.Name, row.Value, extraId, attributes->At(extraId));
}

void SealViewUI::UpgradeLevel()
{
    if (!equipment->IsReadable())
        return;
    // The dialog would close itself at once for a seal at its cap, so the player is told the
    // reason here instead.
    if (DataHelper::SealLevelMax(*equipment) == equipment->Level()) {
        GameUI::Instance().ShowMessage(TextData::getClientText(Text::UpgradeTitle),
                                       TextData::getClientText(Text::SealLevelAtCap));
        return;
    }
    const auto fill = [this](SealUpgradeLevelUI& dialog) {
        // The dialog holds this callback, so the callback refers back to it weakly; a reply can
        // also arrive after the dialog is gone.
        dialog.Show(
            equipment, OwnerId(),
            Owned([this, level = Weak<SealUpgradeLevelUI>(dialog)](std::vector<int> materials, bool topQuality) {
                // The dialog confirms even with nothing ticked, and no request is sent then.
                if (materials.empty())
                    return;
                // The dialog rebuilds its candidates, clears its ticks and closes if the seal has
                // reached its cap; otherwise it stays open for another round.
                const Callback<> refresh = Owned([this, level] {
                    Refresh();
                    if (level)
                        level->Refresh();
                });
                if (!topQuality)
                    return SendUpgradeLevel(materials, refresh);
                // Closing the question is left to the success callback, so a failed request
                // neither closes it from here nor clears the ticks in the dialog.
                UIHelper::ConfirmTopQualityMaterial(TextData::getClientText(Text::UpgradeTitle),
                                                    Owned([this, materials, refresh](Callback<> closeQuestion) {
                                                        SendUpgradeLevel(materials, Owned([refresh, closeQuestion] {
                                                                             refresh();
                                                                             closeQuestion();
                                                                         }));
                                                    }));
            }));
    };
    OpenDialog<SealUpgradeLevelUI>("UI/SealUpgradeLevelUI", Owned(fill));
}

void SealViewUI::SendUpgradeLevel(const std::vector<int>& materials, Callback<> onDone)
{
    GameFlow::Instance().NET_SealUpgradeLevel(equipment->Id(), OwnerId(), materials, Owned([onDone](bool success) {
                                                  if (success)
                                                      onDone();
                                              }));
}

// True once the seal has the highest level that its present quality allows, which both a quality
// step and a fusion require. With a cap of 20, level 19 shows the message and returns false, and
// level 20 passes.
bool SealViewUI::CheckQualityCap() const
{
    const int cap = SealQualityInfo::Get(equipment->Quality()).MaxLevel;
    if (equipment->Level() >= cap)
        return true;
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::SealQualityUpTitle),
                                   TextData::getClientText(Text::EquipmentNeedsLevel, cap));
    return false;
}

void SealViewUI::UpgradeQuality()
{
    if (!equipment->IsReadable())
        return;
    if (!CheckQualityCap())
        return;
    const auto fill = [this](SealUpgradeQualityUI& dialog) {
        dialog.Show(equipment, Owned([this, quality = Weak<SealUpgradeQualityUI>(dialog)] {
                        // The target quality is worked out when the player confirms, from the seal
                        // as it is then and not as it was when the dialog opened.
                        GameFlow::Instance().NET_EnhanceSealQuality(
                            equipment->Id(), equipment->Quality() + 1, OwnerId(),
                            UIHelper::CloseOnSuccess(*this, *quality, Owned(&SealViewUI::Refresh)));
                    }));
    };
    OpenDialog<SealUpgradeQualityUI>("UI/SealUpgradeQualityUI", Owned(fill));
}

void SealViewUI::Fusion()
{
    if (!equipment->IsReadable())
        return;
    if (!CheckQualityCap())
        return;
    const auto fill = [this](SealFusionUI& dialog) {
        dialog.Show(equipment, Owned([this, fusion = Weak<SealFusionUI>(dialog)](std::vector<int> ids) {
                        GameFlow::Instance().NET_FusionSeal(
                            equipment->Id(), ids, equipment->Quality() + 1, OwnerId(),
                            Owned([this, fusion](const FusionSealResponse& reply) {
                                if (!reply.Success())
                                    return;
                                // A new seal that the bag lacks, or that is no seal the tables describe, leaves
                                // the view on the old record.
                                const Ref<Equipment> fused =
                                    hero ? hero->GetEquipment(EquipmentType::Seal)
                                         : Client().Inventory().Equipments().Get(reply.NewSealId);
                                // With a hero the seal was read back from the hero's slot,
                                // otherwise from the bag by the id in the reply. The swap comes
                                // before Refresh and before the result dialog captures the seal,
                                // so both show the fused one.
                                if (fused && fused->IsSeal() && fused->IsReadable()) {
                                    equipment = fused;
                                    if (!hero)
                                        attributes = Client().Inventory().GetEquipAttributes(reply.NewSealId);
                                }
                                Refresh();
                                // Holds its own reference and owner id, so the result does not
                                // change if the view moves on to another seal.
                                const auto show = [seal = equipment, owner = OwnerId()](SealFusionResultUI& result) {
                                    result.Show(*seal, owner);
                                };
                                // The fusion dialog is closed from the callback passed here, not
                                // as soon as the reply arrives, and only if it still exists.
                                OpenDialog<SealFusionResultUI>("UI/SealFusionResultUI", Owned(show), Owned([fusion] {
                                                                   if (fusion)
                                                                       fusion->Close();
                                                               }));
                            }));
                    }));
    };
    OpenDialog<SealFusionUI>("UI/SealFusionUI", Owned(fill));
}

void SealViewUI::Enchant()
{
    if (!equipment->IsReadable())
        return;
    const auto fill = [this](SealEnchantUI& dialog) {
        dialog.Show(
            equipment, OwnerId(), Owned([this, enchant = Weak<SealEnchantUI>(dialog)](int numBinhAn, int numTinhThiet) {
                GameFlow::Instance().NET_SealEnchant(
                    equipment->Id(), OwnerId(), equipment->SealEnchantLevel() + 1, numBinhAn, numTinhThiet,
                    Owned([this, enchant](const EnchantSealResponse& reply) {
                        // Only `Success()` is tested here. `IsSuccess` is passed on to the result
                        // dialog with the old and new level, so that dialog can open with either
                        // value.
                        if (!reply.Success())
                            return;
                        // The reply is copied because the reference may not outlive this handler.
                        const auto show = [seal = equipment, owner = OwnerId(), reply](SealEnchantResultUI& result) {
                            result.Show(*seal, owner, reply.IsSuccess, reply.OldLevel, reply.NewLevel);
                        };
                        // Neither the enchant dialog nor the view is redrawn when the reply
                        // arrives: both wait for this callback.
                        OpenDialog<SealEnchantResultUI>("UI/SealEnchantResultUI", Owned(show), Owned([this, enchant] {
                                                            if (enchant)
                                                                enchant->Refresh();
                                                            Refresh();
                                                        }));
                    }));
            }));
    };
    OpenDialog<SealEnchantUI>("UI/SealEnchantUI", Owned(fill));
}

void SealViewUI::ChangeKingdom()
{
    if (!equipment->IsReadable())
        return;
    const auto fill = [this](SealChangeKingdomUI& dialog) {
        // The cash sent is the amount the dialog last showed. A success redraws the dialog instead
        // of closing it, so its own refresh reads the price again for the next roll.
        dialog.ShowSeal(equipment, Owned([this, kingdom = Weak<SealChangeKingdomUI>(dialog)](int cash) {
                            GameFlow::Instance().NET_ChangeSealKingdom(
                                equipment->Id(), OwnerId(), cash,
                                UIHelper::RedrawOnSuccess(*this, *kingdom, Owned(&SealViewUI::Refresh)));
                        }));
    };
    OpenDialog<SealChangeKingdomUI>("UI/SealChangeKingdomUI", Owned(fill));
}

void SealViewUI::UnlockExtra(int index)
{
    if (!equipment->IsReadable())
        return;
    // The open controls are drawn in view only mode too, as ShowExtraAttribute does not test it,
    // so this check is what stops them from acting.
    if (isViewOnly)
        return;
    const auto fill = [this, index](SealUnlockExtraUI& dialog) {
        // Rows count from 0 in this view and from 1 in the dialog and the request, so index 2 is
        // sent as row 3.
        dialog.Show(index + 1, Owned([this, index, unlock = Weak<SealUnlockExtraUI>(dialog)] {
                        GameFlow::Instance().NET_SealOpenExtra(
                            equipment->Id(), index + 1, OwnerId(),
                            UIHelper::CloseOnSuccess(*this, *unlock, Owned(&SealViewUI::Refresh)));
                    }));
    };
    OpenDialog<SealUnlockExtraUI>("UI/SealUnlockExtraUI", Owned(fill));
}

void SealViewUI::ChangeExtra()
{
    if (!equipment->IsReadable())
        return;
    const auto fill = [this](SealChangeExtraUI& dialog) {
        dialog.Show(equipment, Owned([this, change = Weak<SealChangeExtraUI>(dialog)](int cash, bool lock1, bool lock2,
                                                                                      bool lock3) {
                        // The last open row goes along with the cash, as the dialog took its base
                        // price from that same row.
                        GameFlow::Instance().NET_SealChangeExtra(
                            equipment->Id(), equipment->GetLastOpenExtraId(), OwnerId(), cash, lock1, lock2, lock3,
                            UIHelper::RedrawOnSuccess(*this, *change, Owned(&SealViewUI::Refresh)));
                    }));
    };
    OpenDialog<SealChangeExtraUI>("UI/SealChangeExtraUI", Owned(fill));
}

// This only starts the replacement; a chosen seal comes back through RefreshSeal.
void SealViewUI::Replace()
{
    if (onReplace)
        onReplace();
}

void SealViewUI::ShowHelpSeal()
{
    GameUI::Instance().ShowInfo(TextData::getClientText(Text::GuideTitle), TextData::getClientText(Text::SealGuide),
                                TextAlignment::Left, HelpSealWidth);
}

void SealViewUI::ShowHelpExtra()
{
    GameUI::Instance().ShowInfo(TextData::getClientText(Text::GuideTitle),
                                TextData::getClientText(Text::SealExtraGuide), TextAlignment::Left, HelpExtraWidth);
}

} // namespace velmor
