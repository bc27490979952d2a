#pragma once

#include "base/Ref.h"
#include "features/heroes/HeroListCell.h"
#include "framework/ui/UIController.h"
#include "ui_common/dialogs/DialogAnim.h"

#include <optional>
#include <vector>

namespace velmor {

/// The player's heroes, two to a row, sorted by a chosen value and seen in one of four views. Browsing opens a hero
/// in full; with a selection callback a tap chooses the hero instead.
class HeroListUI final : public UIController {
public:
    using Heroes = std::vector<Ref<HeroModel>>;

    /// `onSelectHero` chooses (null for the empty first cell), and its caller closes the list. `updateListBeforeShow`
    /// may take heroes out before each sort.
    void Show(int sortMode, Callback<> onClose, Callback<const Ref<HeroModel>&> onSelectHero = {},
              Callback<Heroes&> updateListBeforeShow = {}, bool showEmptyFirstCell = false);
    void Close();

    void Reload(bool visibleOnly);
    void SortHeroes(int mode);

    void ShowHeroDetail(const HeroListCell& cell);
    void IncHeroLoyal(const HeroListCell& cell);
    void ShowCP(const HeroListCell& cell, int index);
    void ShowML(const HeroListCell& cell, int index);
    /// An empty slot opens the picker; a filled one opens the piece's window to step, replace or take off.
    void ChangeEquipment(const HeroListCell& cell, int slot);

    /// Shows the titles button once the player has been shown the titles, with that action.
    void CheckShowBtnHeroTitles(Callback<> onShowTitles);
    void ShowAssignTitle();

    /// For the hero detail, which pages through the same list.
    void ListHeroesChanged(Callback<Heroes> latestHeroes);
    /// Null while the entry's row is out of view.
    Node GetHeroCell(int index) const;

    const Heroes& SortedHeroes() const { return listSortedHeroes; }
    int CurrentFilter() const { return currentFilter; }
    int ViewMode() const { return viewMode; }

    void OnUIActive() override;
    void OnUIDeactive() override;
    void OnUIRemoved() override;

private:
    void OnCreate() override;
    void OnFilterChanged(int value);
    void OnTabChanged(int tab, bool on);
    void FillCell(HeroListCell& cell, const Ref<HeroModel>& hero, int index);
    void RefreshVisible() const;
    void FillEmptySlot(const Ref<HeroModel>& hero, int slot);

    Child<DialogAnim> dialogAnim{this};
    Dropdown filter{this, "filter"};
    Image filterIcon{this, "filterIcon"};
    List<Toggle> togglesView{this, "togglesView"};
    Optional<Button> btnTitle{this, "btnTitle", &HeroListUI::ShowAssignTitle};
    Button buttonClose{this, "buttonClose", &HeroListUI::Close};
    TableView table{this, "table"};
    Node objEmpty{this, "objEmpty"};

    Callback<> onShowTitles;
    Heroes listSortedHeroes;
    int currentFilter = FILTER_POWER;
    bool filterUpdated = false;
    int viewMode = HeroListCell::ViewFunction;
    Callback<const Ref<HeroModel>&> onSelectHero;
    Callback<Heroes&> updateListBeforeShow;
    bool isShowEmptyFirstCell = false;
    /// A piece was taken off since the last slot was touched.
    bool isEquipmentRemoved = false;
    /// The heroes' version when the list was last built.
    std::optional<int> versionHeroes;
};

} // namespace velmor
