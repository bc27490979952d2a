/*
 * Draws one base tile of a battle map in one of three states: held by a hero's troop, open but
 * empty, or locked. The owner of the tile pushes the state in through ShowBase or ShowLocked.
 * Neither call relies on the one before it, so both set the content, the lock and the grey tint
 * themselves.
 */
#include "features/battle/forces/FightingBase.h"

#include "base/Format.h"
#include "framework/ui/StringHelper.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/heroes/HeroDetailCell.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(FightingBase);

FightingBase::FightingBase() : heroDetail(this, "heroDetail") {}

void FightingBase::ShowBase(const Ref<HeroModel>& hero, int chienPhapId, int soldierId, int deployedNumber,
                            bool isEnemy)
{
    objContent.SetActive(hero != nullptr);
    objLocked.SetActive(false);
    baseIcon.SetGrey(false);
    baseIcon.SetSprite(VelmorAssets::GetBattleCampIcon(campType, isEnemy));
    if (!hero)
        return;
    heroDetail->ShowHero(*hero);
    UIHelper::SetHeroName(heroName, hero->HeroInfo());
    // An id below 1 is no tactic at all.
    chienphap.SetActive(chienPhapId >= 1);
    if (chienPhapId >= 1)
        chienphap.SetSprite(UIHelper::GetChienPhapIcon(chienPhapId));
    soldierType.SetActive(soldierId >= 1);
    if (soldierId >= 1)
        soldierType.SetSprite(UIHelper::GetSoldierIcon(soldierId));
    // Red marks a troop below what its hero can lead: 300 of 500 turns red, while 500 of 500 stays
    // plain.
    const int capacity = DataHelper::TroopCapacity(*hero, soldierId);
    const std::string text =
        Format("{0}/{1}", StringHelper::FormatNumber(deployedNumber), StringHelper::FormatNumber(capacity));
    soldiers.SetText(deployedNumber < capacity ? UIHelper::Colored(text, TextColor::ShortRed) : text);
}

void FightingBase::ShowLocked()
{
    objContent.SetActive(false);
    objLocked.SetActive(true);
    baseIcon.SetSprite(VelmorAssets::GetBattleCampIcon(campType, true));
    baseIcon.SetGrey(true);
}

} // namespace velmor
