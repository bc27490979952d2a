/*
 * Keeps a sorted list of the player's hero references and feeds it to a table whose cells are
 * reused and report taps back. Show stores the callbacks and the sort mode, then Reload rebuilds
 * the list from the client model, lets the caller trim it, sorts it and redraws. A new filter only
 * sorts the present list again, and a new tab only redraws the rows in view. The heroes' version
 * noted at each rebuild tells OnUIActive and ListHeroesChanged whether the list is out of date.
 * Taps end in the selection callback or in the detail, loyalty, tactics and equipment screens,
 * whose callbacks redraw the visible rows.
 */
#include "features/heroes/HeroListUI.h"

#include "app/GameFlow.h"
#include "data/lookups/Calendar.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "engine/text/Unicode.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "features/heroes/detail/OpenHeroDetail.h"
#include "features/heroes/loyalty/OpenHeroLoyalty.h"
#include "features/heroes/skills/OpenHeroSkills.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentSlots.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/inventory/InventoryGridUI.h"
#include "ui_common/text/CastleName.h"

#include <algorithm>

namespace velmor {
namespace {

/// The player has been shown the titles once this tutorial is through.
constexpr int TitlesTutorial = 101;
// Compared for equality, so any other step keeps the titles button hidden.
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
    // Comparing b with a puts the greatest key first. The sort is stable, so heroes with equal
    // keys keep their earlier order: sorting by level and then by strength leaves equal strengths
    // ordered by level. Both references are dereferenced, so the list must hold no null entry
    // here.
    const auto by = [&heroes](auto key) {
        std::ranges::stable_sort(
            heroes, [&key](const Ref<HeroModel>& a, const Ref<HeroModel>& b) { return key(*b) < key(*a); });
    };
    switch (mode) {
    case FILTER_POWER:
        // Pairs compare rarity first, then power: (4, 100) comes before (3, 900). A hero whom the
        // tables do not know gets -1 in place of a table lookup.
        return by([](const HeroModel& hero) {
            return std::pair(hero.IsReadable() ? hero.HeroInfo().Rare : -1, hero.Power());
        });
    case FILTER_LEVEL:
        return by([](const HeroModel& hero) { return hero.Level(); });
    case FILTER_AGE: {
        // Worked out once before the sort, so that all heroes are measured against the same year.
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
    // An unknown mode leaves the order as it is; SortHeroes still places the empty entry.
    default:
        return;
    }
}

/// The heroes that the detail screen can page through.
HeroListUI::Heroes Readable(const HeroListUI::Heroes& heroes)
{
    // Order is kept, but places shift as soon as an entry is left out, so a roster row is no index
    // into this list.
    HeroListUI::Heroes readable;
    std::ranges::copy_if(heroes, std::back_inserter(readable),
                         [](const Ref<HeroModel>& hero) { return hero && hero->IsReadable(); });
    return readable;
}

} // namespace

VELMOR_CONTROLLER(HeroListUI);

void HeroListUI::OnCreate()
{
    // Both functions read listSortedHeroes when the table calls them, so a change in its length
    // must be followed by ReloadData.
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listSortedHeroes.size()); },
                            .fillRow =
                                [this](int row) {
                                    HeroListCell& cell = table.Dequeue<HeroListCell>();
                                    FillCell(cell, listSortedHeroes.at(static_cast<size_t>(row)), row);
                                }});
    filter.OnChanged().Add(Owned(&HeroListUI::OnFilterChanged));
    // The tab's number is used as the view mode, so the toggles must stand in the order of
    // HeroListCell::ViewMode.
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
    // Hidden again at each opening, so CheckShowBtnHeroTitles has to be called after Show.
    if (btnTitle)
        btnTitle->SetActive(false);
    // A selection callback means picking, which plays the opening animation; browsing appears at
    // once.
    if (onSelectHero)
        dialogAnim->PlayShow(std::move(onClose));
    else
        dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));

    // Set silently, since Reload below sorts and draws anyway and a change signal would do it
    // twice.
    filter.SetIndexSilently(sortMode);
    currentFilter = sortMode;
    // The current tab goes on before the others go off, so there is no moment without a chosen
    // toggle.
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

// The in-place redraw is used only while the table's row count equals the new length: going from
// 30 entries to 31 reloads the whole table even with visibleOnly.
void HeroListUI::Reload(bool visibleOnly)
{
    versionHeroes = Client().UserHeroes().Heroes().Version();
    listSortedHeroes.clear();
    for (const auto& [id, hero] : Client().UserHeroes().Heroes())
        listSortedHeroes.push_back(hero);
    // The caller gets the list unsorted and without the empty entry. A later change of filter
    // sorts what it left here without calling it again.
    if (updateListBeforeShow)
        updateListBeforeShow(listSortedHeroes);
    SortHeroes(currentFilter);
    // The empty first entry counts too, so where it is offered this notice stays hidden even if no
    // hero is left.
    objEmpty.SetActive(listSortedHeroes.empty());
    // Rows in view can only be redrawn in place while their number stays.
    if (visibleOnly && table.RowCount() == static_cast<int>(listSortedHeroes.size()))
        RefreshVisible();
    else
        table.ReloadData();
}

// Changes the list and the filter icon but neither the table nor currentFilter; the caller must
// redraw.
void HeroListUI::SortHeroes(int mode)
{
    // The empty entry is not a hero to sort, and there is only ever one.
    std::erase(listSortedHeroes, Ref<HeroModel>{});
    SortByMode(listSortedHeroes, mode);
    // Added after the sort, so it takes row 0 in every mode and three heroes take rows 1 to 3.
    if (isShowEmptyFirstCell)
        listSortedHeroes.insert(listSortedHeroes.begin(), Ref<HeroModel>{});
    filterIcon.SetSprite(VelmorAssets::GetFilterSprite(mode));
}

void HeroListUI::OnFilterChanged(int value)
{
    if (value == currentFilter)
        return;
    currentFilter = value;
    // Works on the list from the last Reload; heroes gained since then wait for the version check.
    SortHeroes(currentFilter);
    table.ReloadData();
}

void HeroListUI::OnTabChanged(int tab, bool on)
{
    // Toggles report going off as well as on, and only the one going on names the new view.
    if (!on || tab == viewMode)
        return;
    viewMode = tab;
    RefreshVisible();
}

// Cells are reused for other rows, so the handlers capture the cell and ask it for its index or
// hero when tapped. They are replaced, not added, or one tap would fire once for each earlier
// fill.
void HeroListUI::FillCell(HeroListCell& cell, const Ref<HeroModel>& hero, int index)
{
    cell.Show(index, hero, static_cast<HeroSortCode>(currentFilter), viewMode);
    cell.OnClick().Set(Owned([this, &cell] { ShowHeroDetail(cell); }));
    cell.OnLoyalInc = Owned([this, &cell] { IncHeroLoyal(cell); });
    cell.OnSelectCP = Owned([this, &cell](int slot) { ShowCP(cell, slot); });
    cell.OnSelectML = Owned([this, &cell](int slot) { ShowML(cell, slot); });
    cell.OnSelectEquip = Owned([this, &cell](int slot) { ChangeEquipment(cell, slot); });
}

void HeroListUI::RefreshVisible() const
{
    table.RefreshVisibleRows();
}

void HeroListUI::ShowHeroDetail(const HeroListCell& cell)
{
    const int index = cell.Index();
    // The cell keeps the index of its last fill, or -1 before any, while the list may have shrunk
    // since.
    if (index < 0 || index >= static_cast<int>(listSortedHeroes.size()))
        return;
    const Ref<HeroModel>& hero = listSortedHeroes[static_cast<size_t>(index)];
    // A hero whom the tables do not know can be neither chosen nor shown.
    if (hero && !hero->IsReadable())
        return;
    // The empty entry goes through to the callback as a null hero; when browsing, a tap on it does
    // nothing.
    if (onSelectHero)
        return onSelectHero(hero);
    if (!hero)
        return;
    const Heroes readable = Readable(listSortedHeroes);
    // The hero passed the readable check above, so it is found. In the list (null, unreadable, A,
    // B), B is row 3 but opens at index 1.
    const auto shown = std::ranges::find(readable, hero);
    const GameModel& game = Client().GameModel();
    const PackFunc& post = hero->Func();
    std::string castle;
    // A hero with a post shows that post's castle; one without shows the capital of the player's
    // kingdom, or no name if there is no kingdom.
    if (post.FuncId() > 0)
        castle = UIHelper::CastleName(post.CastleId());
    else if (Client().KingdomInfo())
        castle = CastleInfo::Get(Client().KingdomInfo()->Capital).Name;
    OpenHeroDetail({.List = readable,
                    .StatType = static_cast<HeroSortCode>(currentFilter),
                    .Index = static_cast<int>(shown - readable.begin()),
                    .Glory = game.Glory(),
                    .PeakGloryLevel = game.PeakLevel(),
                    .Castle = castle,
                    .OnListChanged = Owned(&HeroListUI::ListHeroesChanged),
                    .Tab = viewMode == HeroListCell::ViewSkill ? HeroDetailTab::Skill : HeroDetailTab::Hero});
}

// Works from the hero that the cell holds, so no row check is needed, and the empty entry is
// ignored.
void HeroListUI::IncHeroLoyal(const HeroListCell& cell)
{
    if (cell.Hero() && cell.Hero()->IsReadable())
        OpenHeroIncLoyal(cell.Hero(), Owned([this] { RefreshVisible(); }));
}

void HeroListUI::ShowCP(const HeroListCell& cell, int index)
{
    if (cell.Hero() && cell.Hero()->IsReadable())
        OpenTacticsSlot(cell.Hero(), TacticsKind::ChienPhap, index, false, Owned([this] { RefreshVisible(); }));
}

void HeroListUI::ShowML(const HeroListCell& cell, int index)
{
    if (cell.Hero() && cell.Hero()->IsReadable())
        OpenTacticsSlot(cell.Hero(), TacticsKind::MuuLuoc, index, false, Owned([this] { RefreshVisible(); }));
}

void HeroListUI::ChangeEquipment(const HeroListCell& cell, int slot)
{
    const int index = cell.Index();
    if (index < 0 || index >= static_cast<int>(listSortedHeroes.size()))
        return;
    // Copied, not referenced: the callbacks below outlive this call, and the list may be rebuilt
    // while the window is open.
    const Ref<HeroModel> hero = listSortedHeroes[static_cast<size_t>(index)];
    if (!hero || !hero->IsReadable())
        return;
    isEquipmentRemoved = false;
    if (hero->GetEquipment(slot)->IsEmpty())
        return FillEmptySlot(hero, slot);
    // Each accepted change either swaps a piece or takes one off; only the latter leaves a slot empty.
    const auto onChanged = [this, hero, slot] {
        if (hero->GetEquipment(slot)->IsEmpty())
            isEquipmentRemoved = true;
        RefreshVisible();
    };
    OpenHeroEquipment(hero, slot, false, Owned(onChanged), Owned([this] { RefreshVisible(); }));
}

// Runs in three delayed steps: the dialog loads, the player chooses, the server answers. The
// candidates are those of the moment when the slot was tapped.
void HeroListUI::FillEmptySlot(const Ref<HeroModel>& hero, int slot)
{
    EquipmentList candidates = UIHelper::GetChangeEquipmentList(Client().Inventory(), slot);
    const std::string title = Unicode::ToUpper(UIHelper::EquipmentType(slot));
    const auto fill = [this, hero, candidates, title](InventoryGridUI& picker) {
        picker.SetTitle(title);
        // The answer may come after the picker has been closed by hand; then only the rows are
        // redrawn.
        const Weak<InventoryGridUI> open(picker);
        picker.Show(candidates, Owned([this, hero, open](Ref<Equipment> chosen) {
                        if (!chosen || chosen->IsEmpty())
                            return;
                        GameFlow::Instance().NET_EquipmentUse(chosen->Id(), hero->Id(), false,
                                                              Owned([this, open](bool success) {
                                                                  // A refused request leaves the picker open for
                                                                  // another choice.
                                                                  if (!success)
                                                                      return;
                                                                  RefreshVisible();
                                                                  if (open)
                                                                      open->Close();
                                                              }));
                    }));
    };
    OpenDialog<InventoryGridUI>("UI/InventoryGridUI", Owned(fill));
}

void HeroListUI::CheckShowBtnHeroTitles(Callback<> onShow)
{
    if (!btnTitle)
        return;
    btnTitle->SetActive(Client().GetContextTutorialStep(TitlesTutorial) == TutorialFinished);
    onShowTitles = std::move(onShow);
}

// Runs the action unchecked, because the button is made visible only in CheckShowBtnHeroTitles,
// which stores the action in the same call.
void HeroListUI::ShowAssignTitle()
{
    onShowTitles();
}

// Answers whether or not anything changed. After a rebuild a hero may stand at another index, so
// the receiver must look its hero up again.
void HeroListUI::ListHeroesChanged(Callback<Heroes> latestHeroes)
{
    if (versionHeroes && *versionHeroes != Client().UserHeroes().Heroes().Version())
        Reload(true);
    latestHeroes(Readable(listSortedHeroes));
}

Node HeroListUI::GetHeroCell(int index) const
{
    return table.CellAt(index);
}

void HeroListUI::OnUIActive()
{
    table.SetActive(true);
    // Before the first Show no version is noted, so nothing is built here.
    if (versionHeroes && *versionHeroes != Client().UserHeroes().Heroes().Version())
        Reload(true);
}

void HeroListUI::OnUIDeactive()
{
    table.SetActive(false);
}

// A kept window can be shown again, so the list, the callbacks and the tab must not leak into the
// next opening. The sort mode may stay, since Show sets it.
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
