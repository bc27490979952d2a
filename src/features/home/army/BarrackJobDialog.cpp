/*
 * Carries the part that barrack jobs share: a hero list, an amount slider and a turn cost.
 * Choosing a hero stores the leader, asks the derived dialog for an offer and resets the slider;
 * moving the slider only updates the cost and the outcome. Derived dialogs supply the offer, the
 * cost and the outcome, and must set their own data before calling ResetLeader.
 */
#include "features/home/army/BarrackJobDialog.h"

#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/heroes/HeroAssignDetail.h"
#include "ui_common/heroes/HeroSelectList.h"
#include "ui_common/widgets/AmountPicker.h"
#include "ui_common/widgets/CostRow.h"

namespace velmor {

BarrackJobDialog::BarrackJobDialog()
    : heroSelectList(this, "heroSelectList"), heroExecute(this, "heroExecute"), amount(this, "amount"),
      costTime(this, "costTime")
{
    heroSelectList->OnSelect.Add(Owned(&BarrackJobDialog::ShowAssignHero));
    amount->OnChanged.Add(Owned([this](std::int64_t) { Refresh(); }));
}

void BarrackJobDialog::ResetLeader()
{
    heroSelectList->Show(HeroSelectList::PlayerHeroes(), FILTER_STR, false, false);
    // Clears the leader of an earlier opening and sets up the slider, locked at 0 until a hero is
    // chosen.
    ShowAssignHero(nullptr);
}

void BarrackJobDialog::ShowAssignHero(const Ref<HeroModel>& hero)
{
    // Stored before MakeOffer, because the offer, the cost and LeaderId all depend on it.
    leader = hero;
    heroExecute->ShowHero(leader);

    const Offer offer = MakeOffer();
    maxSoldiers.SetText("+" + StringHelper::FormatNumber(offer.Range));
    amount->SetRange({0, offer.Usable}, {0, offer.Range});
    amount->SetSliderInteractable(static_cast<bool>(leader));
    amount->SetAmount(leader ? offer.Suggested : 0);
    // Called directly because a new leader can alter the cost even when the amount stays the same.
    Refresh();
}

void BarrackJobDialog::Refresh()
{
    costTime->Show(ResourceType::Turn, TurnCost());
    RefreshOutcome();
}

bool BarrackJobDialog::CheckTurns() const
{
    return UIHelper::CheckRequireTurn(TurnCost(), PlayerSession::Current().Client().RealTurns());
}

int BarrackJobDialog::Amount() const
{
    return static_cast<int>(amount->Amount());
}

int BarrackJobDialog::LeaderId() const
{
    // Zero stands for no leader.
    return leader ? leader->Id() : 0;
}

} // namespace velmor
