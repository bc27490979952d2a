/*
 * Draws a hero-bound effect as two amounts of the same attribute, one for any wearer and one for
 * its own hero, with that hero's name. Show and ShowNext differ only in which ids they read from
 * the piece, the present effect or the pending roll; the caller must pass the amounts that match.
 * ShowInfo does the drawing for both.
 */
#include "features/equipment/special/PerHeroEquipView.h"

#include "base/Format.h"
#include "data/tables/heroes/AttibuteInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(AttributeStat);
VELMOR_CONTROLLER(PerHeroEquipView);

void AttributeStat::ShowStat(int type, int value) const
{
    // A server may name an effect that the realm does not know: its value shows, under a mark for the unknown.
    const AttibuteInfo* attribute = AttibuteInfo::Find(type);
    statIcon.SetActive(attribute != nullptr);
    if (attribute)
        statIcon.SetSprite(UIHelper::GetAttributeIcon(type));
    statType.SetText(Format("{0}:", attribute ? attribute->Name : std::string(UIHelper::UnknownMark)));
    statValue.SetText(StringHelper::FormatNumberDecimal(value));
}

// Sets both states in full, so a row can go from grey back to coloured when it is reused.
void AttributeStat::SetOwn(bool own) const
{
    statIcon.SetGrey(!own);
    statType.SetColor(own ? TextColor::Gold : TextColor::Unusable);
    statValue.SetColor(own ? TextColor::Gain : TextColor::Unusable);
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
    // The hero's amount counts only for that hero: an effect bound to hero 12 is coloured when the
    // owner is 12, and grey when the owner is 7 or when the piece is in the bag with owner 0.
    const bool worn = perHeroId == ownerId;
    statHero->SetOwn(worn);
    const HeroInfo* hero = HeroInfo::Find(perHeroId);
    // A hero without a table row has no name to style, so even a matching wearer falls through to
    // the unknown mark in grey.
    if (worn && hero) {
        UIHelper::SetHeroName(heroName, *hero, "({0})");
    } else {
        heroName.SetText(Format("({0})", hero ? hero->Name : std::string(UIHelper::UnknownMark)));
        heroName.SetColor(TextColor::Unusable);
    }
}

} // namespace velmor
