/*
 * Keeps the heroes that a host passes to `Show` as a full list and a list without the busy ones,
 * and puts one of the two, sorted, on screen. Changes of sort code, direction or busy filter end
 * in `Reload`, which rebuilds `listFilter` as a copy, so the two source lists keep their content.
 * A tap runs through `Select`, which frames the hero first and then signals the host. Busy markers
 * are worked out anew whenever a cell is filled, whereas the ready list stays as `Show` made it.
 */
#include "ui_common/heroes/HeroSelectList.h"

#include "engine/storage/Preferences.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroOrder.h"
#include "ui_common/heroes/HeroSelectCell.h"
#include "ui_common/heroes/SelectHeroListFilterUI.h"
#include "ui_common/icons/VelmorAssets.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr const char* ShowBusyKey = "SelectHeroBusy";

} // namespace

VELMOR_CONTROLLER(HeroSelectList);

HeroSelectList::Heroes HeroSelectList::PlayerHeroes()
{
    Heroes heroes;
    // A hero whom the tables do not know can be neither described in a picker nor sent anywhere.
    for (const auto& [id, hero] : PlayerSession::Current().Client().UserHeroes().Heroes())
        if (hero->IsReadable())
            heroes.push_back(hero);
    return heroes;
}

bool HeroSelectList::SelectShowHeroBusy()
{
    return PlayerSession::Current().LocalPreferences().GetInt(ShowBusyKey) > 0;
}

void HeroSelectList::OnCreate()
{
    table.Bind<HeroSelectCell>(*this, listFilter,
                               [this](HeroSelectCell& cell, const Ref<HeroModel>& hero) { FillCell(cell, hero); });
}

void HeroSelectList::Show(Heroes heroes, HeroSortCode defaultFilter, bool showBusy, bool showRemove)
{
    listHeroes = std::move(heroes);
    listHeroesReady = listHeroes;
    // Busy is judged here once for the list, so a delegate has to be set before `Show` to shape
    // it.
    std::erase_if(listHeroesReady, [this](const Ref<HeroModel>& hero) { return IsBusy(*hero); });
    isShowFull = showBusy;
    isShowRemove = showRemove;
    selected = nullptr;
    // Forced, because the heroes are new even when the sort code equals the current one.
    RefreshFilter(defaultFilter, true);
}

void HeroSelectList::RefreshFilter(HeroSortCode filter, bool forceRefresh)
{
    if (!forceRefresh && filter == currentFilter)
        return;
    currentFilter = filter;
    filterType.SetSprite(VelmorAssets::GetFilterSprite(filter));
    GetNode().SetProperty("sortCode", int{filter});
    Reload();
}

void HeroSelectList::UpdateSort(HeroSortCode filter, bool showFull)
{
    const bool wasShowFull = std::exchange(isShowFull, showFull);
    // With an unchanged sort code, a switch between ready and all heroes still has to rebuild the
    // list.
    RefreshFilter(filter, showFull != wasShowFull);
}

void HeroSelectList::ToggleSortDirection()
{
    isReversed = !isReversed;
    sortArrow.SetScale({1, isReversed ? -1.f : 1.f});
    Reload();
}

void HeroSelectList::ShowSelectFilter()
{
    OpenDialog<SelectHeroListFilterUI>("UI/SelectHeroListFilterUI", Owned([this](SelectHeroListFilterUI& dialog) {
                                           dialog.Show(currentFilter, !isShowFull,
                                                       Owned(&HeroSelectList::ApplyFilterChoice));
                                       }));
}

void HeroSelectList::ApplyFilterChoice(HeroSortCode filter, bool readyOnly)
{
    Preferences& preferences = PlayerSession::Current().LocalPreferences();
    preferences.SetInt(ShowBusyKey, readyOnly ? 0 : 1);
    preferences.Save();
    UpdateSort(filter, !readyOnly);
}

void HeroSelectList::RefreshVisible() const
{
    table.RefreshVisibleRows();
}

void HeroSelectList::MarkSelected(const Ref<HeroModel>& hero)
{
    selected = hero;
    RefreshVisible();
}

Ref<HeroModel> HeroSelectList::GetHero(int index) const
{
    return index >= 0 && index < GetHeroCount() ? listFilter[index] : nullptr;
}

int HeroSelectList::FindHero(const Ref<HeroModel>& hero) const
{
    // Null finds the remove entry, at 0, while that entry is shown.
    const auto found = std::find(listFilter.begin(), listFilter.end(), hero);
    return found == listFilter.end() ? -1 : static_cast<int>(found - listFilter.begin());
}

void HeroSelectList::FillCell(HeroSelectCell& cell, const Ref<HeroModel>& hero)
{
    // The null entry is never framed: after `Show` both `hero` and `selected` are null and would
    // otherwise compare equal.
    cell.ShowHero(hero, currentFilter, hero && IsBusy(*hero), hero && hero == selected);
    cell.SetOnTap(Owned([this, hero] { Select(hero); }));
}

// Taken by value because `MarkSelected` refills the cells in view, which replaces the tap callback
// that holds the captured hero; a reference to it could dangle before `OnSelect`.
void HeroSelectList::Select(Ref<HeroModel> hero)
{
    MarkSelected(hero);
    OnSelect(hero);
}

bool HeroSelectList::IsBusy(const HeroModel& hero) const
{
    if (selectDelegate)
        return selectDelegate->IsHeroBusy(hero);
    return hero.Job().Id() > 0 && hero.Job().FinishedTimer(PlayerSession::Current().Client().ServerNow()) > 0;
}

void HeroSelectList::Reload()
{
    listFilter = isShowFull ? listHeroes : listHeroesReady;
    // Sorted before the null entry goes in, so the sort meets real heroes only and the entry stays
    // first in either direction.
    SortHeroes(listFilter, currentFilter, isReversed);
    if (isShowRemove)
        listFilter.insert(listFilter.begin(), nullptr);
    noHeroAvailable.SetActive(listFilter.empty());
    table.ReloadData();
    table.SetScrollOffset(0);
}

} // namespace velmor
