#pragma once

#include "features/heroes/detail/HeroDetailTabHero.h"
#include "features/heroes/detail/OpenHeroDetail.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class UIGroup;

/// One hero of a host's list in full, on three tabs, with a selector to page through the list.
class HeroDetailUI final : public DialogController {
public:
    using Heroes = HeroDetailOpening::Heroes;

    /// Takes the host's list and context, shows the hero at the opening's index and selects the opening's tab.
    void Show(HeroDetailOpening opening);
    void ShowHeroDetail(int index);
    void ShowTab(HeroDetailTab tab);
    void RefreshCell(int index) const;

    HeroDetailTabHero& TabHero() const { return *detailContentHero; }
    int SelectedIndex() const { return selectedHeroIdx; }

private:
    void OnCreate() override;
    void OnUIActive() override;
    void OnUIDeactive() override;
    void OnUIRemoved() override;

    void OnTabChanged(HeroDetailTab tab);
    void SwitchActiveGroup(bool active) const;
    void ShowHelpInfo(int helpId) const;
    Routine ScrollToCellIndex(int idx);
    std::string CastleNameOf(const HeroModel& hero) const;

    Label heroName{this, "heroName"};
    Toggle tabHero{this, "tabHero"};
    Child<HeroDetailTabHero> detailContentHero{this, "detailContentHero"};
    Node objCanvasScroll{this, "objCanvasScroll"};
    TableView selector{this, "selector"};

    Heroes listHeroes;
    int selectedHeroIdx = 0;
    bool isViewOnly = false;
    std::string castleName;
    bool needScrollTo = false;
    HeroSortCode typeStat = FILTER_POWER;
    int64_t warlordGlory = 0;
    int peakGloryLevel = 0;
    Callback<Callback<Heroes>> onListHeroesChanged;
    Weak<UIGroup> activeGroup;
};

} // namespace velmor
