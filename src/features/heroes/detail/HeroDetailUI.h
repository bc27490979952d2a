#pragma once

#include "features/heroes/detail/HeroDetailTabHero.h"
#include "features/heroes/detail/HeroDetailTabLienKet.h"
#include "features/heroes/detail/OpenHeroDetail.h"
#include "features/heroes/skills/HeroDetailTabSkill.h"
#include "framework/ui/DeferredPart.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/inventory/InventoryItemCell.h"

namespace velmor {

class GiftPack;
class HeroDetailSelectCell;
class UIGroup;

/// One hero of a host's list in full, on three tabs, with a selector to page through the list.
class HeroDetailUI final : public DialogController {
public:
    using Heroes = HeroDetailOpening::Heroes;

    /// Takes the host's list and context, shows the hero at the opening's index and selects the opening's tab.
    void Show(HeroDetailOpening opening);
    void ShowHeroDetail(int index);
    void ShowTab(HeroDetailTab tab);
    void RefreshCell(int index);
    void Retire();
    void ShowRetireGifts(const GiftPack& giftPack);
    void HideOverlay();
    /// The guide text of that id, in the information dialog.
    static void ShowHelpInfo(int helpId);

    HeroDetailTabHero& TabHero() const { return *detailContentHero; }
    int SelectedIndex() const { return selectedHeroIdx; }

private:
    void OnCreate() override;
    void OnUIActive() override;
    void OnUIDeactive() override;
    void OnUIRemoved() override;

    void OnTabChanged(HeroDetailTab tab);
    void SwitchActiveGroup(bool active) const;
    Routine ScrollToCellIndex(int idx);
    std::string CastleNameOf(const HeroModel& hero) const;
    bool ShowsLinks(const HeroModel& hero) const;
    void OnRetired(const Ref<GiftPack>& reward);
    void TakeList(Heroes heroes, const Ref<GiftPack>& reward);
    /// Null for a tab that was never chosen.
    UIGroup* MadeGroupOf(HeroDetailTab tab) const;
    /// Made now, and given the hero shown, when it was never chosen.
    UIGroup& ChosenGroupOf(HeroDetailTab tab);
    void FillCell(HeroDetailSelectCell& cell, int row);

    Label heroName{this, "heroName"};
    Toggle tabHero{this, "tabHero"};
    Toggle tabSkill{this, "tabSkill"};
    Toggle tabLienKet{this, "tabLienKet"};
    Child<HeroDetailTabHero> detailContentHero{this, "detailContentHero"};
    DeferredPart<HeroDetailTabSkill> detailContentSkill{this, "skillPart"};
    DeferredPart<HeroDetailTabLienKet> detailLienKetHero{this, "linksPart"};
    Node objCanvasScroll{this, "objCanvasScroll"};
    TableView selector{this, "selector"};
    Node overlay{this, "overlay"};
    Template<InventoryItemCell> listGifts{this, "listGifts"};
    Button buttonOverlay{this, "buttonOverlay", &HeroDetailUI::HideOverlay};
    Node objRetire{this, "objRetire"};
    Button buttonRetire{this, "objRetire", &HeroDetailUI::Retire};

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
    HeroDetailTab activeTab = HeroDetailTab::Hero;
};

} // namespace velmor
