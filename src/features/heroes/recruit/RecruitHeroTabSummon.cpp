/*
 * Lists the heroes of the player's kingdom, strongest first, and lets one be chosen and summoned
 * for tickets. OnSwitch builds the list once and refreshes it when the hero version has changed; a
 * tap on a cell moves the mark and fills the detail panel. The choice is held twice, as
 * selectedIdx for the row and as selectedCell for the widget now showing it, and the two must be
 * kept in step because the table reuses its cells. ShowSelectedHero also stores the ticket cost
 * that SummonHero sends later.
 */
#include "features/heroes/recruit/RecruitHeroTabSummon.h"

#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "data/ids/ItemId.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/text/TextData.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/requests/heroes/HeroResponses.h"
#include "state/rules/heroes/HeroCosts.h"
#include "state/rules/heroes/SummonPrice.h"
#include "ui_common/GameUI.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr float HelpWidth = 800;

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

// Serves as the sort key of the list: the four values are added unweighted, so 80, 70, 60 and 40
// rank as 250.
int StatSum(const HeroInfo& hero)
{
    return hero.Intelligence + hero.Agility + hero.Strength + hero.Soldiers;
}

// Affects both the promotion mark and the price, which ShowSelectedHero reads from one call so
// that they agree.
bool IsFirstSummon()
{
    return Client().Activity().SummonData().SummonCount() == 0;
}

int64_t HeroesVersion()
{
    return Client().UserHeroes().Heroes().Version();
}

} // namespace

VELMOR_CONTROLLER(SummonHeroSelectCell);
VELMOR_CONTROLLER(RecruitHeroTabSummon);

// Runs again whenever the table reuses the cell for another row, so it has to set every part, the
// marks that are off included.
void SummonHeroSelectCell::Show(int index, const HeroInfo& hInfo, bool owned, bool selected, Callback<> onTap)
{
    this->index = index;
    onTapped = std::move(onTap);
    imageHero.SetSprite(UIHelper::GetHeroIcon(hInfo.id));
    UIHelper::SetHeroName(nameHero, hInfo);
    objOwned.SetActive(owned);
    objSelected.SetActive(selected);
}

void SummonHeroSelectCell::Tap()
{
    // The callback is copied first: if it leads to Show on this same cell, onTapped is replaced
    // while the call is still running, and the copy keeps it alive.
    const Callback<> tapped = onTapped;
    tapped();
}

RecruitHeroTabSummon::RecruitHeroTabSummon() = default;

void RecruitHeroTabSummon::OnCreate()
{
    ticketImage.SetSprite(UIHelper::GetItemIcon(ItemId::SummonTicket));
    // The row count is read from the list at each request, so a rebuilt list needs no new source,
    // only a reload.
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(allKingdomHeroes.size()); },
                            .fillRow = [this](int row) { FillCell(table.Dequeue<SummonHeroSelectCell>(), row); }});
}

void RecruitHeroTabSummon::OnSwitch(bool active)
{
    if (!active)
        return;
    // The list must exist before Refresh, which reads the rows and the chosen hero from it.
    if (!listBuilt)
        BuildList();
    if (versionHeroes.Changed(HeroesVersion()))
        Refresh(false);
}

void RecruitHeroTabSummon::BuildList()
{
    listBuilt = true;
    allKingdomHeroes.clear();
    const int kingdom = Client().KingdomInfo()->id;
    for (const HeroInfo& hero : HeroInfo::All()) {
        if (hero.Kingdom == kingdom)
            allKingdomHeroes.push_back(HeroInfo::Share(hero.id));
    }
    // The sort is stable, so equal sums keep their table order: sums of 210, 250 and 210 become
    // 250, then the first 210, then the second.
    std::ranges::stable_sort(allKingdomHeroes, std::greater{}, [](const auto& hero) { return StatSum(*hero); });
}

// The version is forgotten together with the list, so the next OnSwitch both builds and refreshes.
// The chosen row number stays, and it is a position in the list, not a hero id.
void RecruitHeroTabSummon::Clean()
{
    allKingdomHeroes.clear();
    listBuilt = false;
    versionHeroes.Reset();
    selectedCell = nullptr;
}

void RecruitHeroTabSummon::Refresh(bool visible)
{
    versionHeroes.Changed(HeroesVersion());
    if (visible)
        table.RefreshVisibleRows();
    else
        table.ReloadData();
    // Needed even if the choice is the same: the owned mark, the promotion and the cost can all
    // change after a summon.
    ShowSelectedHero(selectedIdx);
}

void RecruitHeroTabSummon::FillCell(SummonHeroSelectCell& cell, int index)
{
    const HeroInfo& hero = *allKingdomHeroes.at(static_cast<size_t>(index));
    const bool selected = index == selectedIdx;
    cell.Show(index, hero, Client().HasHero(hero.id), selected, Owned([this, &cell] { ShowSelectedCell(cell); }));
    // Keeps selectedCell true while rows scroll. If row 2 is chosen and its cell is refilled for
    // row 9, the pointer is dropped; when row 2 is filled again, its new cell is taken.
    if (selected)
        selectedCell = cell;
    else if (selectedCell.Get() == &cell)
        selectedCell = nullptr;
}

void RecruitHeroTabSummon::ShowSelectedCell(SummonHeroSelectCell& cell)
{
    // The cell may hold a row number from a longer list.
    if (cell.Index() >= static_cast<int>(allKingdomHeroes.size()))
        return;
    // A second tap on the chosen cell leaves the marks alone but still refreshes the details.
    if (selectedCell.Get() != &cell) {
        if (selectedCell)
            selectedCell->ShowSelected(false);
        cell.ShowSelected(true);
        selectedCell = cell;
    }
    ShowSelectedHero(cell.Index());
}

void RecruitHeroTabSummon::ShowSelectedHero(int index)
{
    // A kingdom without heroes in the tables leaves nothing to choose.
    objDetail.SetActive(index >= 0 && index < static_cast<int>(allKingdomHeroes.size()));
    // An index out of range hides the panel and leaves selectedIdx unchanged.
    if (!objDetail.IsActive())
        return;
    selectedIdx = index;
    const HeroInfo& hero = *allKingdomHeroes.at(static_cast<size_t>(index));
    UIHelper::SetHeroName(heroName, hero);
    heroImage.SetSprite(UIHelper::GetHeroIcon(hero.id));
    heroIntel.SetText(std::to_string(hero.Intelligence));
    heroStrength.SetText(std::to_string(hero.Strength));
    heroAgi.SetText(std::to_string(hero.Agility));
    heroSoldiers.SetText(std::to_string(hero.Soldiers));

    const bool owned = Client().HasHero(hero.id);
    objOwned.SetActive(owned);
    objButtonSummon.SetActive(!owned);
    const bool first = IsFirstSummon();
    objPromotion.SetActive(first);

    // Kept for SummonHero, so the amount sent is the one the player sees.
    currentCost = DataHelper::SummonHeroPrice(hero, first).Tickets();
    UIHelper::SetRequireMaterialCount(cost, currentCost, Client().Inventory().GetItemCount(ItemId::SummonTicket));
}

void RecruitHeroTabSummon::SummonHero()
{
    // The start value 0 is out of range when the list is empty, so a row must be checked for
    // before the access.
    if (selectedIdx < 0 || selectedIdx >= static_cast<int>(allKingdomHeroes.size()))
        return;
    // Sent even when short of tickets: the cost shows it in red, and the server decides.
    GameFlow::Instance().NET_SummonHero(allKingdomHeroes.at(static_cast<size_t>(selectedIdx))->id, currentCost,
                                        Owned([this](const SummonResponse& response) {
                                            // After a failure the list, the choice and the cost
                                            // stay as they were.
                                            if (!response.Success())
                                                return;
                                            GameUI::Instance().ShowGiftRewards(response.Reward);
                                            Refresh(true);
                                        }));
}

void RecruitHeroTabSummon::ShowHelp()
{
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::SummonHelpTitle),
                                   TextData::getClientText(Text::SummonHelp), TextAlignment::Left, HelpWidth);
}

} // namespace velmor
