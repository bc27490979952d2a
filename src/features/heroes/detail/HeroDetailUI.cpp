/*
 * Runs the hero detail screen: a scrollable list of heroes beside three tabs that show the
 * selected one. Show takes over the opening data, selects a hero and then opens a tab; choosing
 * another row goes through ShowHeroDetail again. The skill and links panels are made on first use,
 * so a hero is passed to them only if they exist, and ChosenGroupOf catches them up when they are
 * made. The list, the selected index and the active group are shared by nearly all methods.
 * Retiring a hero ends in TakeList, which replaces the list, or in closing the screen.
 */
#include "features/heroes/detail/HeroDetailUI.h"

#include "app/GameFlow.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/text/TextData.h"
#include "features/heroes/detail/HeroDetailSelectCell.h"
#include "features/heroes/loyalty/HeroRetireUI.h"
#include "features/heroes/loyalty/OpenHeroLoyalty.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/rewards/GiftPack.h"
#include "state/requests/heroes/HeroResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/heroes/HeroDisplay.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(HeroDetailUI);

namespace {

/// Heroes of this rarity have no links to show.
constexpr int UnlinkedRare = 3;
// The width passed to the help popup.
constexpr float HelpWidth = 1000;

} // namespace

void HeroDetailUI::OnCreate()
{
    // Both callbacks read listHeroes at the time of the call, so ReloadData must follow whenever
    // the list is replaced by one of another length.
    selector.SetSource(*this,
                       {.rowCount = [this] { return static_cast<int>(listHeroes.size()); },
                        .fillRow = [this](int row) { FillCell(selector.Dequeue<HeroDetailSelectCell>(), row); }});
    // Changing tabs can turn one toggle off and another on; acting on "on" alone runs OnTabChanged
    // for the tab being entered and not for the one being left.
    tabHero.OnChanged().Add(Owned([this](bool on) {
        if (on)
            OnTabChanged(HeroDetailTab::Hero);
    }));
    tabSkill.OnChanged().Add(Owned([this](bool on) {
        if (on)
            OnTabChanged(HeroDetailTab::Skill);
    }));
    tabLienKet.OnChanged().Add(Owned([this](bool on) {
        if (on)
            OnTabChanged(HeroDetailTab::LienKet);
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
    overlay.SetActive(false);
    // Must come before the clamp below, whose upper bound would be -1 for an empty list, and
    // std::clamp needs its bounds in order.
    if (listHeroes.empty())
        return Close();
    objRetire.SetActive(!isViewOnly);
    // Selects the hero before ShowTab runs, because ShowTab and ChosenGroupOf both read the
    // selected index. With four heroes an opening index of 9 becomes 3.
    ShowHeroDetail(std::clamp(opening.Index, 0, static_cast<int>(listHeroes.size()) - 1));
    objCanvasScroll.SetActive(listHeroes.size() > 1);
    if (listHeroes.size() > 1) {
        selector.ReloadData();
        StartRoutine(ScrollToCellIndex(selectedHeroIdx));
    }
    ShowTab(opening.Tab);
}

bool HeroDetailUI::ShowsLinks(const HeroModel& hero) const
{
    return hero.HeroInfo().Rare != UnlinkedRare;
}

// Makes the hero at index the selected one and passes it to each panel that exists. An index
// outside the list changes nothing.
void HeroDetailUI::ShowHeroDetail(int index)
{
    if (index < 0 || index >= static_cast<int>(listHeroes.size()))
        return;
    selectedHeroIdx = index;
    const Ref<HeroModel>& hero = listHeroes[index];
    UIHelper::SetHeroName(heroName, hero->HeroInfo());
    // The context goes first, so that it is in place if SetHero draws at once.
    detailContentHero->SetContext(*this, isViewOnly, CastleNameOf(*hero), warlordGlory, peakGloryLevel, index);
    detailContentHero->SetHero(hero);
    // The links toggle follows the hero shown, and a hero without links is shown on the hero tab.
    const bool links = ShowsLinks(*hero);
    tabLienKet.SetActive(links);
    // Only looks for the panel and does not make it; one made later gets its hero in
    // ChosenGroupOf.
    const Weak<HeroDetailTabLienKet> linksTab = detailLienKetHero.MadePart();
    if (links && linksTab)
        linksTab->Show(hero, isViewOnly);
    else if (!links && activeTab == HeroDetailTab::LienKet)
        ShowTab(HeroDetailTab::Hero);
    if (const Weak<HeroDetailTabSkill> skillTab = detailContentSkill.MadePart()) {
        skillTab->SetViewOnly(isViewOnly);
        skillTab->SetHero(hero);
    }
    // Rows draw their own selected mark, so the visible ones are filled again to move it from the
    // old row to the new.
    selector.RefreshVisibleRows();
}

// Prefers the castle where the hero holds a post. Without a post, a castle id or a matching table
// row, it falls back to the name given when the screen was opened.
std::string HeroDetailUI::CastleNameOf(const HeroModel& hero) const
{
    if (hero.Func().FuncId() > 0 && hero.Func().CastleId() > 0)
        if (const CastleInfo* castle = CastleInfo::Find(hero.Func().CastleId()))
            return castle->Name;
    return castleName;
}

void HeroDetailUI::ShowTab(HeroDetailTab tab)
{
    // Needs a non-empty list, as at() throws for a missing index. Asking for the links of a hero
    // that has none opens the hero tab instead.
    if (tab == HeroDetailTab::LienKet && !ShowsLinks(*listHeroes.at(selectedHeroIdx)))
        tab = HeroDetailTab::Hero;
    // A kept screen may still have this toggle on, and then no event would come.
    const Toggle& toggle = tab == HeroDetailTab::LienKet ? tabLienKet
                           : tab == HeroDetailTab::Skill ? tabSkill
                                                         : tabHero;
    // Set silently and followed by a direct call, so OnTabChanged runs once here whether or not
    // the toggle was already on.
    toggle.SetOnSilently(true);
    OnTabChanged(tab);
}

// Returns null for a skill or links panel that has not been made yet, and makes nothing itself.
UIGroup* HeroDetailUI::MadeGroupOf(HeroDetailTab tab) const
{
    switch (tab) {
    case HeroDetailTab::Skill:
        return detailContentSkill.MadePart().Get();
    case HeroDetailTab::LienKet:
        return detailLienKetHero.MadePart().Get();
    default:
        return &*detailContentHero;
    }
}

// Makes the panel if needed. A new one missed the earlier ShowHeroDetail, so it is given the view
// mode and the selected hero here. The hero panel is found by the first test, which leaves only
// skill and links below.
UIGroup& HeroDetailUI::ChosenGroupOf(HeroDetailTab tab)
{
    if (UIGroup* made = MadeGroupOf(tab))
        return *made;
    const Ref<HeroModel> hero =
        selectedHeroIdx < static_cast<int>(listHeroes.size()) ? listHeroes[selectedHeroIdx] : nullptr;
    if (tab == HeroDetailTab::Skill) {
        HeroDetailTabSkill& skillTab = detailContentSkill.Show();
        skillTab.SetViewOnly(isViewOnly);
        if (hero)
            skillTab.SetHero(hero);
        return skillTab;
    }
    HeroDetailTabLienKet& linksTab = detailLienKetHero.Show();
    if (hero)
        linksTab.Show(hero, isViewOnly);
    return linksTab;
}

void HeroDetailUI::OnTabChanged(HeroDetailTab tab)
{
    activeTab = tab;
    activeGroup = ChosenGroupOf(tab);
    // Each panel is switched, so that none of them takes input behind the one shown.
    for (const HeroDetailTab each : {HeroDetailTab::Hero, HeroDetailTab::Skill, HeroDetailTab::LienKet})
        if (UIGroup* group = MadeGroupOf(each); group && each != tab)
            group->Switch(false);
    SwitchActiveGroup(true);
}

void HeroDetailUI::SwitchActiveGroup(bool active) const
{
    if (activeGroup)
        activeGroup->Switch(active);
}

void HeroDetailUI::FillCell(HeroDetailSelectCell& cell, int row)
{
    cell.ShowCell(row, typeStat, *listHeroes.at(row), row == selectedHeroIdx, Owned(&HeroDetailUI::ShowHeroDetail));
}

void HeroDetailUI::RefreshCell(int index)
{
    if (index < 0 || index >= static_cast<int>(listHeroes.size()))
        return;
    // A row with no cell at the moment is skipped; it will be filled from listHeroes when the list
    // next asks for it.
    if (const Node cell = selector.CellAt(index))
        FillCell(cell.Get<HeroDetailSelectCell>(), index);
}

void HeroDetailUI::ShowHelpInfo(int helpId)
{
    GameUI::Instance().ShowInfo(TextData::getClientText(Text::GuideTitle), TextData::getGuideText(helpId),
                                TextAlignment::Left, HelpWidth);
}

Routine HeroDetailUI::ScrollToCellIndex(int idx)
{
    // Waits out the frame, so that the row is revealed after the reload made in the same call.
    co_await EndOfFrame();
    selector.RevealRow(idx);
}

void HeroDetailUI::Retire()
{
    if (isViewOnly || listHeroes.empty())
        return;
    // Held by the callbacks, so the request names the hero the dialog was opened for even if the
    // selection changes meanwhile.
    const Ref<HeroModel> hero = listHeroes.at(selectedHeroIdx);
    OpenHeroRetire(hero, Owned([this, hero](HeroRetireUI& dialog) {
                       GameFlow::Instance().NET_QuyAn(
                           hero->Id(), Owned([this, retire = Weak<HeroRetireUI>(dialog)](const QuyAnResponse& reply) {
                               if (!reply.Success())
                                   return;
                               if (retire)
                                   retire->Close();
                               OnRetired(reply.Reward);
                           }));
                   }));
}

void HeroDetailUI::OnRetired(const Ref<GiftPack>& reward)
{
    if (!onListHeroesChanged)
        return Close();
    // Whoever opened the screen owns the list, so it is asked for the new one, which arrives in
    // TakeList. With no such callback the screen closes instead.
    onListHeroesChanged(Owned([this, reward](Heroes heroes) { TakeList(std::move(heroes), reward); }));
}

void HeroDetailUI::TakeList(Heroes heroes, const Ref<GiftPack>& reward)
{
    listHeroes = std::move(heroes);
    // Nobody is left to show.
    if (listHeroes.empty())
        return Close();
    // Steps to the hero before the retired one: retiring at index 3 shows index 2, and retiring at
    // 0 stays at 0.
    ShowHeroDetail(std::max(selectedHeroIdx - 1, 0));
    // The scroll is left to OnUIActive, which clears the flag when the screen next becomes active.
    needScrollTo = true;
    objCanvasScroll.SetActive(listHeroes.size() > 1);
    selector.ReloadData();
    if (reward && !reward->Items().Dictionary().empty())
        ShowRetireGifts(*reward);
}

void HeroDetailUI::ShowRetireGifts(const GiftPack& giftPack)
{
    overlay.SetActive(true);
    // Sized before the loop, which writes one entry per gift by a running index.
    listGifts.Resize(static_cast<int>(giftPack.Items().Dictionary().size()));
    int index = 0;
    for (const auto& [key, item] : giftPack.Items())
        listGifts[index++].ShowItem(item->Type(), item->Quantity(), false);
}

void HeroDetailUI::HideOverlay()
{
    overlay.SetActive(false);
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
    // Switches off the panel but keeps activeGroup, so that OnUIActive can switch the same one on
    // again.
    SwitchActiveGroup(false);
}

// Ends the visit by letting go of the heroes and the opener's callback. Panels not made are passed
// over, since there is nothing in them to clean.
void HeroDetailUI::OnUIRemoved()
{
    listHeroes.clear();
    selectedHeroIdx = 0;
    isViewOnly = false;
    onListHeroesChanged = {};
    detailContentHero->Clean();
    if (const Weak<HeroDetailTabSkill> skillTab = detailContentSkill.MadePart())
        skillTab->Clean();
    if (const Weak<HeroDetailTabLienKet> linksTab = detailLienKetHero.MadePart())
        linksTab->Clean();
    // Must precede the reset of activeGroup, which it reads. The panels are already clean by now,
    // so the links panel finds no hero to call stale.
    SwitchActiveGroup(false);
    activeGroup = nullptr;
}

} // namespace velmor
