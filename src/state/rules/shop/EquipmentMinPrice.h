#pragma once

namespace velmor {
class Equipment;
} // namespace velmor

namespace velmor::DataHelper {

/// What the market's floor price of a piece is made of, in cash.
struct EquipmentMinPriceParts {
    int Level = 0;
    /// Open sockets that hold no gem.
    int Sockets = 0;
    int Quality = 0;
    int Star = 0;
    /// The hero-bound upgrade's level, and the larger floor of its effect and of a roll that awaits a decision.
    int SpecialLevel = 0;
    int SpecialEffect = 0;

    int Total() const { return Level + Sockets + Quality + Star + SpecialLevel + SpecialEffect; }
};

EquipmentMinPriceParts EquipmentMinPriceOf(const Equipment& equip);
/// The lowest price at which the piece may be listed on the market.
int EquipmentMinPrice(const Equipment& equip);

} // namespace velmor::DataHelper
