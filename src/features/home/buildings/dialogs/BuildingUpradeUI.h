/*
 * Declares a dialog with two ways to accept one offer. Both buttons end in the same callback and
 * differ only in the number they pass, so the receiver needs no second callback. Show has to run
 * before either button is of use, as it sets the callback and the price.
 */
#pragma once

#include "features/home/buildings/UpgradeOffer.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/widgets/CostRow.h"

namespace velmor {

/// Compares a building with its next level, and offers that for resources and time or for diamonds.
class BuildingUpradeUI final : public DialogController {
public:
    /// `confirm` gets the diamonds to spend: 0 to pay with resources.
    void Show(const CastleModel& castle, const UpgradeOffer& offer, Callback<int> confirm);

private:
    // Takes the castle as well, because a second effect may depend on more than the level.
    void ShowEffects(const CastleModel& castle, const UpgradeOffer& offer) const;
    void ShowCosts(const UpgradeOffer& offer) const;
    void ShowRequirement(const UpgradeOffer& offer) const;
    void ConfirmResources() { onConfirm(0); }
    void ConfirmCash() { onConfirm(upgradeCash); }

    Image buildingImage{this, "buildingTile.picture"};
    Label nameFrom{this, "nameFrom"};
    Label nameTo{this, "nameTo"};
    Label effectFrom{this, "effect.from"};
    // Filled only for a building whose kind has a second effect.
    Label effectTo{this, "effect.to"};
    Label secondFrom{this, "secondEffect.from"};
    Label secondTo{this, "secondEffect.to"};
    Child<CostRow> goldCost{this, "goldCost"};
    Child<CostRow> foodCost{this, "foodCost"};
    Child<CostRow> itemCost{this, "itemCost"};
    Label timer{this, "timer"};
    Label cashCost{this, "cashCost"};
    // These two exclude each other; ShowRequirement switches both together.
    Node objUpgrade{this, "objUpgrade"};
    Node objRequirement{this, "objRequirement"};
    Label requirement{this, "requirement"};
    Button buttonUpgrade{this, "buttonUpgrade", &BuildingUpradeUI::ConfirmResources};
    Button buttonUpgradeCash{this, "buttonUpgradeCash", &BuildingUpradeUI::ConfirmCash};

    Callback<int> onConfirm;
    // The offer's price from the last Show, kept for ConfirmCash.
    int upgradeCash = 0;
};

} // namespace velmor
