#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/heroes/HeroSortCode.h"

namespace velmor {

class HeroModel;
class HeroSelectCell;

class HeroSelectListDelegate {
public:
    virtual bool IsHeroBusy(const HeroModel& hero) = 0;

protected:
    ~HeroSelectListDelegate() = default;
};

/// The hero picker of every dialog that assigns a hero: a grid that the player can sort and filter.
class HeroSelectList final : public Controller {
public:
    using Heroes = std::vector<Ref<HeroModel>>;

    /// Every hero of the player that the tables describe, for `Show`.
    static Heroes PlayerHeroes();
    /// Whether the player last chose to see busy heroes too. Kept on the device.
    static bool SelectShowHeroBusy();

    /// For a host with its own idea of busy. Without one, a hero is busy while away on a job.
    void SetDelegate(HeroSelectListDelegate& host) { selectDelegate = &host; }

    /// `showRemove` lists an entry for "nobody" first. Nothing is marked afterwards.
    void Show(Heroes heroes, HeroSortCode defaultFilter, bool showBusy, bool showRemove);
    void RefreshFilter(HeroSortCode filter, bool forceRefresh);
    void UpdateSort(HeroSortCode filter, bool showFull);
    void ToggleSortDirection();
    void ShowSelectFilter();
    /// Redraws the cells in view, with their busy markers.
    void RefreshVisible() const;
    /// Frames that hero's cell, as a tap does. Null frames none.
    void MarkSelected(const Ref<HeroModel>& hero);

    // Positions change with every sort: keep the hero, not its index.
    /// Null outside the list and for the remove entry.
    Ref<HeroModel> GetHero(int index) const;
    /// -1 when it is not listed.
    int FindHero(const Ref<HeroModel>& hero) const;
    /// With the remove entry.
    int GetHeroCount() const { return static_cast<int>(listFilter.size()); }
    /// Null while it is out of view.
    Node GetHeroCellAtIndex(int index) const { return table.CellAt(index); }

    /// The player tapped a hero, or the remove entry (null).
    Signal<const Ref<HeroModel>&> OnSelect;

private:
    void OnCreate() override;
    void FillCell(HeroSelectCell& cell, const Ref<HeroModel>& hero);
    void Select(Ref<HeroModel> hero);
    bool IsBusy(const HeroModel& hero) const;
    void Reload();
    void ApplyFilterChoice(HeroSortCode filter, bool readyOnly);

    TableView table{this, "table"};
    Image filterType{this, "filterType"};
    Image sortArrow{this, "sortArrow"};
    Node noHeroAvailable{this, "noHeroAvailable"};
    Button buttonFilter{this, "buttonFilter", &HeroSelectList::ShowSelectFilter};
    Button buttonSort{this, "buttonSort", &HeroSelectList::ToggleSortDirection};

    HeroSelectListDelegate* selectDelegate = nullptr;
    Heroes listHeroes;
    Heroes listHeroesReady;
    /// What is on screen.
    Heroes listFilter;
    Ref<HeroModel> selected;
    HeroSortCode currentFilter = FILTER_POWER;
    bool isShowFull = false;
    bool isShowRemove = false;
    bool isReversed = false;
};

} // namespace velmor
