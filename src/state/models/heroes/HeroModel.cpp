/*
 * Interprets a hero's synced values by joining them with the static tables: identity, post, job,
 * level and skill. Experience arrives as running totals, and progress is found by subtracting the
 * total at which the current level starts. The equipment queries build on `SetEquipments`, which
 * gathers the worn pieces and leaves the seal out.
 */
#include "state/models/heroes/HeroModel.h"

#include "data/ids/EquipmentType.h"
#include "data/lookups/Calendar.h"
#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/JobInfo.h"
#include "data/tables/heroes/SkillOfHeroExpInfo.h"

namespace velmor {

namespace {

// Must equal the number of slots that `SetEquipments` lists, or `IsFullEquipments` gives a wrong
// answer.
constexpr size_t PiecesInSet = 6;

} // namespace

HeroModel::HeroModel() = default;

const HeroInfo& HeroModel::HeroInfo() const
{
    // Inside the class the plain name means this method, so the table type needs its namespace.
    return velmor::HeroInfo::Get(Id());
}

bool HeroModel::IsReadable() const
{
    return velmor::HeroInfo::Find(Id()) != nullptr;
}

const FuncInfo* HeroModel::FuncInfo() const
{
    // An id of 0 or less means no post and skips the lookup; an id that the table lacks also gives
    // null.
    return Func().FuncId() > 0 ? velmor::FuncInfo::Find(Func().FuncId()) : nullptr;
}

const JobInfo* HeroModel::JobInfo() const
{
    return Job().Id() > 0 ? velmor::JobInfo::Find(Job().Id()) : nullptr;
}

int HeroModel::Age(int64_t now) const
{
    return AgeByYear(DataHelper::findCurYear(now));
}

const HeroExpInfo& HeroModel::ExpInfo() const
{
    return HeroExpInfo::Get(Level());
}

bool HeroModel::HasKnownLevel() const
{
    return HeroExpInfo::Find(Level()) != nullptr;
}

const HeroExpInfo* HeroModel::NextExpInfo() const
{
    // A level that the table lacks has no next one to reach.
    return Level() >= MaxLevel || !HasKnownLevel() ? nullptr : HeroExpInfo::Find(Level() + 1);
}

int HeroModel::Exp() const
{
    const HeroExpInfo* info = HeroExpInfo::Find(Level());
    // With level rows at 100 and 250, an `ExpSum` of 180 gives 80 here and 150 in `ExpUp`.
    return info ? static_cast<int>(ExpSum() - info->Exp) : 0;
}

int HeroModel::ExpUp() const
{
    const HeroExpInfo* next = NextExpInfo();
    // Without a next row this falls back to `Exp`, which makes a progress bar full at the last
    // level. `Get` is reached only when `NextExpInfo` has already found the current level's row.
    return next ? next->Exp - HeroExpInfo::Get(Level()).Exp : Exp();
}

const SkillOfHeroExpInfo& HeroModel::SkillExpInfo() const
{
    return SkillOfHeroExpInfo::Get(KyNang().Level());
}

const SkillOfHeroExpInfo* HeroModel::NextSkillExpInfo() const
{
    return SkillOfHeroExpInfo::Find(KyNang().Level() + 1);
}

int HeroModel::SkillExp() const
{
    // Skill experience is a running total too: with rows at 40 and 100, a total of 65 gives 25
    // here and 60 in `SkillExpUp`.
    return KyNang().Exp() - SkillExpInfo().Exp;
}

int HeroModel::SkillExpUp() const
{
    const SkillOfHeroExpInfo* next = NextSkillExpInfo();
    return next ? next->Exp - SkillExpInfo().Exp : 0;
}

bool HeroModel::HasTactics(int tacticsId) const
{
    return ChienPhap().Contains(tacticsId) || MuuLuoc().Contains(tacticsId);
}

Ref<Equipment> HeroModel::GetEquipment(int type) const
{
    switch (type) {
    case EquipmentType::Helmet:
        return Helmet.Share();
    case EquipmentType::Armor:
        return Armor.Share();
    case EquipmentType::Weapon:
        return Weapon.Share();
    case EquipmentType::Riding:
        return Riding.Share();
    case EquipmentType::Gloves:
        return Gloves.Share();
    case EquipmentType::Boots:
        return Boots.Share();
    case EquipmentType::Seal:
        return Seal.Share();
    default:
        return nullptr;
    }
}

EquipmentList HeroModel::SetEquipments() const
{
    EquipmentList worn{Helmet.Share(), Armor.Share(), Weapon.Share(), Riding.Share(), Gloves.Share(), Boots.Share()};
    // Free slots hold empty records, not null, so they are filtered by content; the rest keep
    // their slot order.
    std::erase_if(worn, [](const Ref<Equipment>& piece) { return piece->IsEmpty(); });
    return worn;
}

bool HeroModel::IsNoEquipment() const
{
    return SetEquipments().empty();
}

bool HeroModel::IsNoProperties() const
{
    return Seal().IsEmpty() && IsNoEquipment();
}

bool HeroModel::IsFullEquipments() const
{
    return SetEquipments().size() == PiecesInSet;
}

} // namespace velmor
