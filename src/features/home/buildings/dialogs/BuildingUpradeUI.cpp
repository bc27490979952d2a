/*
 * Fills the upgrade dialog from a finished offer. Show keeps the callback and the price in cash
 * for the buttons, then writes the effects, the costs and the requirement in turn. Costs and
 * levels are taken from the offer as they are; only the second effect is worked out here, through
 * the building's kind.
 */
#include "features/home/buildings/dialogs/BuildingUpradeUI.h"

#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "features/home/buildings/BuildingKind.h"
#include "features/home/buildings/BuildingText.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

using StringHelper::FormatNumber;

VELMOR_CONTROLLER(BuildingUpradeUI);

void BuildingUpradeUI::Show(const CastleModel& castle, const UpgradeOffer& offer, Callback<int> confirm)
{
    onConfirm = std::move(confirm);
    // Copied because the buttons are pressed after Show has returned, and the offer is only a
    // reference.
    upgradeCash = offer.Cash;
    SetTitle(Format(Property<std::string>("titleFormat"), UIHelper::BuildingName(offer.Type)));
    buildingImage.SetSprite(UIHelper::GetBuildingImage(offer.Type));
    nameFrom.SetText(Format(TextFormat::Level, offer.Level));
    nameTo.SetText(Format(TextFormat::Level, offer.Level + 1));
    ShowEffects(castle, offer);
    ShowCosts(offer);
    ShowRequirement(offer);
}

void BuildingUpradeUI::ShowEffects(const CastleModel& castle, const UpgradeOffer& offer) const
{
    const auto format = Property<std::string>("effectFormat");
    effectFrom.SetText(Format(format, FormatNumber(offer.CurrentEffect)));
    effectTo.SetText(Format(format, FormatNumber(offer.NextEffect)));

    // Kinds without a second effect leave this empty, and the labels stay untouched. Otherwise one
    // function gives both sides: at level 4 it is called with 4 and then with 5.
    if (const auto effectAt = BuildingKind::Of(offer.Type).SecondEffectAtLevel) {
        const auto secondFormat = Property<std::string>("secondFormat");
        secondFrom.SetText(Format(secondFormat, FormatNumber(effectAt(castle, offer.Level))));
        secondTo.SetText(Format(secondFormat, FormatNumber(effectAt(castle, offer.Level + 1))));
    }
}

void BuildingUpradeUI::ShowCosts(const UpgradeOffer& offer) const
{
    // A resource that the upgrade does not take gets no row, rather than a row with 0. Time and
    // cash are shown in any case.
    goldCost->SetActive(offer.CostGold > 0);
    goldCost->Show(ResourceType::Gold, offer.CostGold);
    foodCost->SetActive(offer.CostFood > 0);
    foodCost->Show(ResourceType::Food, offer.CostFood);
    itemCost->SetActive(offer.HoaCuong > 0);
    itemCost->ShowItem(ItemId::HoaCuong, offer.HoaCuong);
    timer.SetText(UIHelper::RunningTimer(offer.BuildTime));
    cashCost.SetText(FormatNumber(offer.Cash));
}

void BuildingUpradeUI::ShowRequirement(const UpgradeOffer& offer) const
{
    // An equal level is enough: 8 meets a requirement of 8, while 7 does not. One of the two nodes
    // is active at a time, so the upgrade part gives way to the requirement.
    const bool isMet = offer.HqLevel >= offer.RequireHqLevel;
    objUpgrade.SetActive(isMet);
    objRequirement.SetActive(!isMet);
    requirement.SetText(Format(Property<std::string>("requirementFormat"), offer.RequireHqLevel));
}

} // namespace velmor
