#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/heroes/HeroSelectList.h"

namespace velmor {

class GiftPack;
class HeroAssignDetail;
class QuestAction;
class TimeLimitQuestText;

/// Picks the hero who goes on a timed quest. Heroes at work are not offered: the list's own test of a running job
/// serves.
class QuestAssignHeroUI final : public DialogController {
public:
    QuestAssignHeroUI();

    /// `onConfirm` gets the hero's id, or 0 when none was chosen.
    void Show(const QuestAction& quest, const GiftPack& gift, HeroSelectList::Heroes heroes, Callback<int> onConfirm);

private:
    void OnCreate() override;
    void ShowAssignHero(const Ref<HeroModel>& chosen);
    void Confirm();

    Child<HeroSelectList> heroSelectList;
    Child<HeroAssignDetail> heroExecute;
    Child<TimeLimitQuestText> quest;
    Button buttonConfirm{this, "buttonConfirm", &QuestAssignHeroUI::Confirm};

    Callback<int> onConfirm;
    Ref<HeroModel> hero;
};

} // namespace velmor
