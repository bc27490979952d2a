#pragma once

#include "engine/Widgets.h"

namespace velmor {

class Equipment;

/// One attribute with its amount.
class AttributeStat final : public Controller {
public:
    void ShowStat(int type, int value) const;
    /// Foreign rows are drawn grey: the amount holds only for another wearer.
    void SetOwn(bool own) const;

private:
    Image statIcon{this, "statIcon"};
    Label statType{this, "statType"};
    Label statValue{this, "statValue"};
};

/// A hero-bound effect: the amount for any wearer, and the amount when its hero wears the piece.
class PerHeroEquipView final : public Controller {
public:
    /// The effect the piece has now.
    void Show(const Equipment& equip, int withHero, int withoutHero, int ownerId) const;
    /// The roll that waits to be kept.
    void ShowNext(const Equipment& equip, int withHero, int withoutHero, int ownerId) const;
    void ShowInfo(int perHeroId, int perEffectId, int withHero, int withoutHero, int ownerId) const;

private:
    Child<AttributeStat> statEquip{this, "statEquip"};
    Child<AttributeStat> statHero{this, "statHero"};
    Label heroName{this, "heroName"};
};

} // namespace velmor
