#pragma once

#include "base/Numbers.h"
#include "framework/sync/InstanceModel.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/heroes/HeroPacks.h"
#include "state/models/inventory/Equipment.h"

namespace velmor {

struct FuncInfo;
struct HeroExpInfo;
struct HeroInfo;
struct JobInfo;
struct SkillOfHeroExpInfo;

/// One hero: the player's own, or a copy inside a reward or a battle record.
class HeroModel : public InstanceModel {
public:
    static constexpr int MaxLevel = 119;

    HeroModel();

    Field<int> Id{this, 0};
    Field<int> Loyal{this, 1};
    Field<int> BirthYear{this, 2};
    Field<int64_t> ExpSum{this, 3};
    Field<int> Level{this, 4};
    Field<int> RebornCount{this, 5};
    Field<PackKyNang> KyNang{this, 6};
    Field<PackChienPhap> ChienPhap{this, 7};
    Field<PackChienPhap> MuuLuoc{this, 8};
    Field<PackJob> Job{this, 9};
    Field<int> Power{this, 20};
    Field<HeroAttributes> Attributes{this, 21};
    Field<int> Title{this, 22};
    Field<bool> IsActiveLienHop{this, 23};
    Field<bool> IsActiveLienKet{this, 24};
    Field<PackFunc> Func{this, 25};

    // A free slot holds an empty record.
    Field<Equipment> Helmet{this, 10};
    Field<Equipment> Armor{this, 11};
    Field<Equipment> Weapon{this, 12};
    Field<Equipment> Riding{this, 13};
    Field<Equipment> Gloves{this, 14};
    Field<Equipment> Boots{this, 15};
    Field<Equipment> Seal{this, 33};

    // What each slot gives.
    Field<HeroAttributes> AttHelmet{this, 26};
    Field<HeroAttributes> AttArmor{this, 27};
    Field<HeroAttributes> AttWeapon{this, 28};
    Field<HeroAttributes> AttRiding{this, 29};
    Field<HeroAttributes> AttGloves{this, 30};
    Field<HeroAttributes> AttBoots{this, 31};
    Field<HeroAttributes> AttSeal{this, 34};

    /// Throws for a hero whom the realm does not know: check `IsReadable` first.
    const velmor::HeroInfo& HeroInfo() const;
    /// The realm's tables describe the hero: screens may name the hero and act on the record.
    bool IsReadable() const;
    /// Null without a post.
    const velmor::FuncInfo* FuncInfo() const;
    /// Null without a job.
    const velmor::JobInfo* JobInfo() const;

    int Intelligence() const { return Attributes().Intelligen(); }
    int Strength() const { return Attributes().Strength(); }
    int Agility() const { return Attributes().Agility(); }
    int SoldiersBase() const { return Attributes().SolidersBase(); }
    /// The troop that the hero can lead.
    int Soliders() const { return Attributes().Soldiers(); }

    int Age(int64_t now) const;
    int AgeByYear(int year) const { return SaturatingSub(year, BirthYear()); }

    const HeroExpInfo& ExpInfo() const;
    /// The level table has a row for the hero's level; nothing may raise a hero at any other.
    bool HasKnownLevel() const;
    /// Null at the last level.
    const HeroExpInfo* NextExpInfo() const;
    /// Progress within the level is `Exp` out of `ExpUp`; at the last level they are equal, and at a level that the
    /// table lacks both are 0.
    int Exp() const;
    int ExpUp() const;

    const SkillOfHeroExpInfo& SkillExpInfo() const;
    /// Null at the last level.
    const SkillOfHeroExpInfo* NextSkillExpInfo() const;
    int SkillExp() const;
    /// 0 at the last level.
    int SkillExpUp() const;

    bool HasTactics(int tacticsId) const;

    /// The slot of an `EquipmentType`; null for any other number.
    Ref<Equipment> GetEquipment(int type) const;
    /// The worn pieces in slot order. The seal is not one of the set.
    EquipmentList SetEquipments() const;
    bool IsNoEquipment() const;
    /// Not even a seal.
    bool IsNoProperties() const;
    bool IsFullEquipments() const;
};

} // namespace velmor
