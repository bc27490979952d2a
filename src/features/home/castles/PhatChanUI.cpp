/*
 * Lets the player pick a hero and a number of popularity points, previews the result with its cost
 * in turns and food, and sends the order. Show must run first, as it sets the castle that the food
 * cost and the order read. Each change of hero or points ends in Refresh, which works everything
 * out again from the picker and `hero`.
 */
#include "features/home/castles/PhatChanUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "features/home/castles/CastleText.h"
#include "features/home/castles/OpenRelief.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/castles/HeroJobs.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroAssignDetail.h"
#include "ui_common/heroes/HeroSelectList.h"
#include "ui_common/widgets/AmountPicker.h"
#include "ui_common/widgets/CostRow.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(PhatChanUI);

void OpenRelief(Ref<CastleModel> castle)
{
    OpenDialog<PhatChanUI>("UI/PhatChanUI",
                           GameUI::Instance().Owned([castle](PhatChanUI& dialog) { dialog.Show(castle); }));
}

PhatChanUI::PhatChanUI()
    : heroSelectList(this, "heroSelectList"), heroExecute(this, "heroExecute"), points(this, "points"),
      costTime(this, "costTime"), costFood(this, "costFood")
{
}

void PhatChanUI::OnCreate()
{
    heroSelectList->OnSelect.Add(Owned(&PhatChanUI::ShowAssignHero));
    points->OnChanged.Add(Owned([this](std::int64_t) { Refresh(); }));
}

void PhatChanUI::Show(Ref<CastleModel> castle)
{
    castleData = std::move(castle);
    numPopularity = castleData->Popularity();
    popularityNow.SetText(UIHelper::PopularityText(numPopularity));

    // A castle 30 points short of the maximum gets the range 0 to 30 and the suffix "/+30"; one at
    // the maximum or above gets 0 to 0.
    const int mostPoints = std::max(UIHelper::MaxPopularity - numPopularity, 0);
    points->SetRange({0, mostPoints});
    points->SetSuffix(Format("/+{0}", mostPoints));
    heroSelectList->Show(HeroSelectList::PlayerHeroes(), FILTER_INT, false, false);
    ShowAssignHero(nullptr);
}

// Null means no hero: the slider is locked at 0 points. Refresh is called outright because the
// food cost depends on the hero too, even where the points were 0 already.
void PhatChanUI::ShowAssignHero(const Ref<HeroModel>& chosen)
{
    hero = chosen;
    heroExecute->ShowHero(hero);
    points->SetAmount(0);
    points->SetSliderInteractable(static_cast<bool>(hero));
    Refresh();
}

void PhatChanUI::Refresh() const
{
    morale.SetText(ToString(numPopularity + Points()));
    costTime->Show(ResourceType::Turn, TurnCost());
    costFood->Show(ResourceType::Food, FoodCost());
}

void PhatChanUI::Confirm()
{
    GameFlow& flow = GameFlow::Instance();
    // Without a hero there is nothing to check: the server says what is missing.
    if (hero && !(UIHelper::CheckRequireTurn(TurnCost(), flow.Client().RealTurns()) &&
                  UIHelper::CheckRequireFood(FoodCost(), flow.Client().RealFood())))
        return;
    // Hero id 0 stands for none chosen. Only a success closes the dialog; after a failure it stays
    // open for another try.
    flow.NET_PhatChan(castleData->Id(), Points(), hero ? hero->Id() : 0, Owned([this](bool success) {
                          if (success)
                              Close();
                      }));
}

int PhatChanUI::Points() const
{
    // The amount fits an int, because Show limits the range to `mostPoints`, itself an int.
    return static_cast<int>(points->Amount());
}

int PhatChanUI::TurnCost() const
{
    return DataHelper::TurnToIncreasePopularity(Points());
}

std::int64_t PhatChanUI::FoodCost() const
{
    // `hero` may be null here, as it is for the first Refresh after Show.
    return DataHelper::FoodCostOfRelief(Points(), hero, *castleData, GameFlow::Instance().Client());
}

} // namespace velmor
