#include "features/heroes/detail/HeroDetailUI.h"

#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "features/heroes/detail/HeroDetailSelectCell.h"
#include "features/heroes/detail/HeroDetailTabHero.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroDisplay.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(HeroDetailUI);

void HeroDetailUI::OnCreate()
{
    selector.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listHeroes.size()); },
                               .fillRow =
                                   [this](int row) {
                                       selector.Dequeue<HeroDetailSelectCell>().ShowCell(
                                           row, typeStat, *listHeroes.at(row), row == selectedHeroIdx,
                                           Owned([this](int tapped) { ShowHeroDetail(tapped); }));
                                   }});
    tabHero.OnChanged().Add(Owned([this](bool on) {
        if (on)
            OnTabChanged(HeroDetailTab::Hero);
    }));
}

void HeroDetailUI::Show(HeroDetailOpening opening)
{
    listHeroes = std::move(opening.List);
    onListHeroesChanged = std::move(opening.OnListChanged);
    castleName = std::move(opening.Castle);
    isViewOnly = opening.ViewOnly;
    typeStat = opening.StatType;
    warlordGlory = opening.Glory;
    peakGloryLevel = opening.PeakGloryLevel;
    if (listHeroes.empty())
        return Close();
    ShowHeroDetail(std::clamp(opening.Index, 0, static_cast<int>(listHeroes.size()) - 1));
    objCanvasScroll.SetActive(listHeroes.size() > 1);
    if (listHeroes.size() > 1) {
        selector.ReloadData();
        StartRoutine(ScrollToCellIndex(selectedHeroIdx));
    }
    ShowTab(opening.Tab);
}

void HeroDetailUI::ShowHeroDetail(int index)
{
    if (index < 0 || index >= static_cast<int>(listHeroes.size()))
        return;
    selectedHeroIdx = index;
    const Ref<HeroModel>& hero = listHeroes[index];
    UIHelper::SetHeroName(heroName, hero->HeroInfo());
    detailContentHero->SetContext(isViewOnly, CastleNameOf(*hero), warlordGlory, peakGloryLevel, index);
    detailContentHero->SetHero(hero);
    selector.RefreshVisibleRows();
}

std::string HeroDetailUI::CastleNameOf(const HeroModel& hero) const
{
    if (hero.Func().FuncId() > 0 && hero.Func().CastleId() > 0)
        if (const CastleInfo* castle = CastleInfo::Find(hero.Func().CastleId()))
            return castle->Name;
    return castleName;
}

void HeroDetailUI::ShowTab(HeroDetailTab tab)
{
    // A kept screen may still have this toggle on, and then no event would come.
    tabHero.SetOnSilently(true);
    OnTabChanged(tab);
}

void HeroDetailUI::OnTabChanged(HeroDetailTab tab)
{
    (void)tab;
    SwitchActiveGroup(false);
    activeGroup = detailContentHero;
    SwitchActiveGroup(true);
}

void HeroDetailUI::SwitchActiveGroup(bool active) const
{
    if (activeGroup)
        activeGroup->Switch(active);
}

void HeroDetailUI::RefreshCell(int index) const
{
    if (index >= 0 && index < static_cast<int>(listHeroes.size()) && selector.CellAt(index))
        selector.RefreshVisibleRows();
}

Routine HeroDetailUI::ScrollToCellIndex(int idx)
{
    co_await EndOfFrame();
    selector.RevealRow(idx);
}

void HeroDetailUI::OnUIActive()
{
    if (needScrollTo) {
        needScrollTo = false;
        StartRoutine(ScrollToCellIndex(selectedHeroIdx));
    }
    SwitchActiveGroup(true);
}

void HeroDetailUI::OnUIDeactive()
{
    SwitchActiveGroup(false);
}

void HeroDetailUI::OnUIRemoved()
{
    listHeroes.clear();
    selectedHeroIdx = 0;
    isViewOnly = false;
    onListHeroesChanged = {};
    detailContentHero->Clean();
    SwitchActiveGroup(false);
    activeGroup = nullptr;
}

} // namespace velmor
