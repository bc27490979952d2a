#include "features/equipment/special/PerHeroEquipView.h"

#include "base/Format.h"
#include "data/tables/heroes/AttibuteInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(AttributeStat);
VELMOR_CONTROLLER(PerHeroEquipView);

namespace {

constexpr Color OwnType = Color::Rgb(0xE8D18E);
constexpr Color Foreign = Color::Rgb(0x5A5A5A);
constexpr Color OwnValue = Color::Rgb(0x00FF00);

} // namespace

void AttributeStat::ShowStat(int type, int value) const
{
    statIcon.SetSprite(UIHelper::GetAttributeIcon(type));
    statType.SetText(Format("{0}:", AttibuteInfo::Get(type).Name));
    statValue.SetText(StringHelper::FormatNumberDecimal(value));
}

void AttributeStat::SetOwn(bool own) const
{
    statIcon.SetGrey(!own);
    statType.SetColor(own ? OwnType : Foreign);
    statValue.SetColor(own ? OwnValue : Foreign);
}

void PerHeroEquipView::Show(const Equipment& equip, int withHero, int withoutHero, int ownerId) const
{
    ShowInfo(equip.PerHeroId(), equip.PerEffectId(), withHero, withoutHero, ownerId);
}

void PerHeroEquipView::ShowNext(const Equipment& equip, int withHero, int withoutHero, int ownerId) const
{
    ShowInfo(equip.NextPerHeroId(), equip.NextPerEffectId(), withHero, withoutHero, ownerId);
}

void PerHeroEquipView::ShowInfo(int perHeroId, int perEffectId, int withHero, int withoutHero, int ownerId) const
{
    statEquip->ShowStat(perEffectId, withoutHero);
    statHero->ShowStat(perEffectId, withHero);
    const bool worn = perHeroId == ownerId;
    statHero->SetOwn(worn);
    if (worn) {
        UIHelper::SetHeroName(heroName, HeroInfo::Get(perHeroId), "({0})");
    } else {
        heroName.SetText(Format("({0})", HeroInfo::Get(perHeroId).Name));
        heroName.SetColor(Foreign);
    }
}

} // namespace velmor
