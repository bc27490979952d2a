#include "features/heroes/HeroListUI.h"

#include "data/lookups/Calendar.h"
#include "data/tables/heroes/HeroInfo.h"
#include "features/heroes/loyalty/OpenHeroLoyalty.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "ui_common/GameUI.h"
#include "ui_common/icons/VelmorAssets.h"

#include <algorithm>

namespace velmor {
namespace {

/// The player has been shown the titles once this tutorial is through.
constexpr int TitlesTutorial = 101;
constexpr int TutorialFinished = 1000;

const ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

int Attribute(const HeroModel& hero, int index)
{
    return hero.Attributes().At(index);
}

/// The roster's own orders: unlike the picker's, only power looks at rarity first.
void SortByMode(HeroListUI::Heroes& heroes, int mode)
{
    const auto by = [&heroes](auto key) {
        std::ranges::stable_sort(
            heroes, [&key](const Ref<HeroModel>& a, const Ref<HeroModel>& b) { return key(*b) < key(*a); });
    };
    switch (mode) {
    case FILTER_POWER:
        return by([](const HeroModel& hero) { return std::pair(hero.HeroInfo().Rare, hero.Power()); });
    case FILTER_LEVEL:
        return by([](const HeroModel& hero) { return hero.Level(); });
    case FILTER_AGE: {
        const int year = DataHelper::findCurYear(Client().ServerNow());
        return by([year](const HeroModel& hero) { return hero.AgeByYear(year); });
    }
    case FILTER_SUM:
        return by([](const HeroModel& hero) { return hero.Intelligence() + hero.Strength(); });
    case FILTER_INT:
        return by([](const HeroModel& hero) { return hero.Intelligence(); });
    case FILTER_STR:
        return by([](const HeroModel& hero) { return hero.Strength(); });
    case FILTER_AGI:
        return by([](const HeroModel& hero) { return hero.Agility(); });
    case FILTER_SOLDIER:
        return by([](const HeroModel& hero) { return Attribute(hero, HeroAttributes::BINH_LUC); });
    default:
        return;
    }
}

} // namespace

VELMOR_CONTROLLER(HeroListUI);

void HeroListUI::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listSortedHeroes.size()); },
                            .fillRow =
                                [this](int row) {
                                    HeroListCell& cell = table.Dequeue<HeroListCell>();
                                    FillCell(cell, listSortedHeroes.at(static_cast<size_t>(row)), row);
                                }});
    filter.OnChanged().Add(Owned(&HeroListUI::OnFilterChanged));
    for (int tab = 0; tab < togglesView.Count(); ++tab)
        togglesView[tab].OnChanged().Add(Owned([this, tab](bool on) { OnTabChanged(tab, on); }));
    if (btnTitle)
        btnTitle->SetActive(false);
}

void HeroListUI::Show(int sortMode, Callback<> onClose, Callback<const Ref<HeroModel>&> onSelect,
                      Callback<Heroes&> updateList, bool showEmptyFirstCell)
{
    onSelectHero = std::move(onSelect);
    updateListBeforeShow = std::move(updateList);
    isShowEmptyFirstCell = showEmptyFirstCell;
    if (btnTitle)
        btnTitle->SetActive(false);
    if (onSelectHero)
        dialogAnim->PlayShow(std::move(onClose));
    else
        dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));

    filter.SetIndexSilently(sortMode);
    currentFilter = sortMode;
    togglesView[viewMode].SetOnSilently(true);
    for (int tab = 0; tab < togglesView.Count(); ++tab)
        if (tab != viewMode)
            togglesView[tab].SetOnSilently(false);
    Reload(false);
    table.SetScrollOffset(0);
}

void HeroListUI::Close()
{
    dialogAnim->Close();
}

void HeroListUI::Reload(bool visibleOnly)
{
    versionHeroes = Client().UserHeroes().Heroes().Version();
    listSortedHeroes.clear();
    for (const auto& [id, hero] : Client().UserHeroes().Heroes())
        listSortedHeroes.push_back(hero);
    if (updateListBeforeShow)
        updateListBeforeShow(listSortedHeroes);
    SortHeroes(currentFilter);
    objEmpty.SetActive(listSortedHeroes.empty());
    // Rows in view can only be redrawn in place while their number stays.
    if (visibleOnly && table.RowCount() == static_cast<int>(listSortedHeroes.size()))
        RefreshVisible();
    else
        table.ReloadData();
}

void HeroListUI::SortHeroes(int mode)
{
    // The empty entry is not a hero to sort, and there is only ever one.
    std::erase(listSortedHeroes, Ref<HeroModel>{});
    SortByMode(listSortedHeroes, mode);
    if (isShowEmptyFirstCell)
        listSortedHeroes.insert(listSortedHeroes.begin(), Ref<HeroModel>{});
    filterIcon.SetSprite(VelmorAssets::GetFilterSprite(mode));
}

void HeroListUI::OnFilterChanged(int value)
{
    if (value == currentFilter)
        return;
    currentFilter = value;
    SortHeroes(currentFilter);
    table.ReloadData();
}

void HeroListUI::OnTabChanged(int tab, bool on)
{
    if (!on || tab == viewMode)
        return;
    viewMode = tab;
    RefreshVisible();
}

void HeroListUI::FillCell(HeroListCell& cell, const Ref<HeroModel>& hero, int index)
{
    cell.Show(index, hero, static_cast<HeroSortCode>(currentFilter), viewMode);
    cell.OnClick().Set(Owned([this, &cell] { ShowHeroDetail(cell); }));
    cell.OnLoyalInc().Set(Owned([this, &cell] { IncHeroLoyal(cell); }));
    for (int slot = 0; slot < 3; ++slot) {
        cell.OnSelectCP(slot).Set(Owned([this, &cell, slot] { ShowCP(cell, slot); }));
        cell.OnSelectML(slot).Set(Owned([this, &cell, slot] { ShowML(cell, slot); }));
    }
}

void HeroListUI::RefreshVisible() const
{
    table.RefreshVisibleRows();
}

void HeroListUI::ShowHeroDetail(const HeroListCell& cell)
{
    const int index = cell.Index();
    if (index < 0 || index >= static_cast<int>(listSortedHeroes.size()))
        return;
    if (onSelectHero)
        onSelectHero(listSortedHeroes[static_cast<size_t>(index)]);
}

void HeroListUI::IncHeroLoyal(const HeroListCell& cell)
{
    if (cell.Hero())
        OpenHeroIncLoyal(cell.Hero(), Owned([this] { RefreshVisible(); }));
}

void HeroListUI::ShowCP(const HeroListCell&, int) {}

void HeroListUI::ShowML(const HeroListCell&, int) {}

void HeroListUI::CheckShowBtnHeroTitles(Callback<> onShow)
{
    if (!btnTitle)
        return;
    btnTitle->SetActive(Client().GetContextTutorialStep(TitlesTutorial) == TutorialFinished);
    onShowTitles = std::move(onShow);
}

void HeroListUI::ShowAssignTitle()
{
    onShowTitles();
}

void HeroListUI::ListHeroesChanged(Callback<const Heroes&> latestHeroes)
{
    if (versionHeroes && *versionHeroes != Client().UserHeroes().Heroes().Version())
        Reload(true);
    latestHeroes(listSortedHeroes);
}

Node HeroListUI::GetHeroCell(int index) const
{
    return table.CellAt(index);
}

void HeroListUI::OnUIActive()
{
    table.SetActive(true);
    if (versionHeroes && *versionHeroes != Client().UserHeroes().Heroes().Version())
        Reload(true);
}

void HeroListUI::OnUIDeactive()
{
    table.SetActive(false);
}

void HeroListUI::OnUIRemoved()
{
    listSortedHeroes.clear();
    onSelectHero = {};
    updateListBeforeShow = {};
    viewMode = HeroListCell::ViewFunction;
    versionHeroes.reset();
    if (btnTitle)
        btnTitle->SetActive(false);
}

} // namespace velmor
