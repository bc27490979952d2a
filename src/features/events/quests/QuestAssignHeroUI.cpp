/*
 * Runs the choice of a hero for a timed quest: the list reports a selection, `ShowAssignHero`
 * stores and previews it, and `Confirm` sends its id to the callback given to `Show`.
 */
#include "features/events/quests/QuestAssignHeroUI.h"

#include "features/events/quests/TimeLimitQuestCell.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroAssignDetail.h"

namespace velmor {

VELMOR_CONTROLLER(QuestAssignHeroUI);

QuestAssignHeroUI::QuestAssignHeroUI()
    : heroSelectList(this, "heroSelectList"), heroExecute(this, "heroExecute"), quest(this, "quest")
{
}

void QuestAssignHeroUI::OnCreate()
{
    heroSelectList->OnSelect.Add(Owned(&QuestAssignHeroUI::ShowAssignHero));
}

void QuestAssignHeroUI::Show(const QuestAction& shown, const GiftPack& gift, HeroSelectList::Heroes heroes,
                             Callback<int> confirm)
{
    onConfirm = std::move(confirm);
    quest->Show(shown, gift);
    heroSelectList->Show(std::move(heroes), FILTER_LEVEL, false, false);
    // Drops the hero left from an earlier showing; until a new one is picked, `Confirm` would send
    // 0.
    ShowAssignHero(nullptr);
}

void QuestAssignHeroUI::ShowAssignHero(const Ref<HeroModel>& chosen)
{
    hero = chosen;
    heroExecute->ShowHero(hero);
}

void QuestAssignHeroUI::Confirm()
{
    // Without a hero the server answers for the empty seat.
    onConfirm(hero ? hero->Id() : 0);
}

} // namespace velmor
