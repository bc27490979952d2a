/*
 * Declares the tab for summoning a chosen hero and the list cell it fills, where the cell reports
 * taps through a callback and the tab alone decides what becomes chosen.
 */
#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

struct HeroInfo;

/// A hero of the summon list: portrait, name, and the owned and chosen marks.
class SummonHeroSelectCell final : public Controller {
public:
    // Index is the row in the tab's list, and onTap replaces the callback of the row shown before.
    void Show(int index, const HeroInfo& hInfo, bool owned, bool selected, Callback<> onTap);
    // Changes the mark alone, so a new choice does not need the table to fill its rows again.
    void ShowSelected(bool selected) const { objSelected.SetActive(selected); }
    int Index() const { return index; }

private:
    void Tap();

    Button button{this, "", &SummonHeroSelectCell::Tap};
    Image imageHero{this, "imageHero"};
    Label nameHero{this, "nameHero"};
    Node objOwned{this, "objOwned"};
    Node objSelected{this, "objSelected"};
    Callback<> onTapped;
    int index = 0;
};

/// Calls a chosen hero of the player's own kingdom for summon tickets.
class RecruitHeroTabSummon final : public UIGroup {
public:
    RecruitHeroTabSummon();

    // With true the rows in view are refreshed, as after a summon; with false the whole table is
    // reloaded.
    void Refresh(bool visible);
    /// Drops the list: the next opening builds it again.
    void Clean();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;

    void BuildList();
    void FillCell(SummonHeroSelectCell& cell, int index);
    void ShowSelectedCell(SummonHeroSelectCell& cell);
    void ShowSelectedHero(int index);
    void SummonHero();
    void ShowHelp();

    TableView table{this, "table"};
    Label heroName{this, "heroName"};
    Image heroImage{this, "heroImage"};
    Label heroIntel{this, "heroIntel"};
    Label heroStrength{this, "heroStrength"};
    Label heroAgi{this, "heroAgi"};
    Label heroSoldiers{this, "heroSoldiers"};
    Label cost{this, "cost"};
    Button objButtonSummon{this, "objButtonSummon", &RecruitHeroTabSummon::SummonHero};
    Node objOwned{this, "objOwned"};
    Node objPromotion{this, "objPromotion"};
    Node objDetail{this, "objDetail"};
    Image ticketImage{this, "ticketImage"};
    Button buttonHelp{this, "buttonHelp", &RecruitHeroTabSummon::ShowHelp};

    // Sorted by BuildList; row numbers and selectedIdx are positions in it.
    std::vector<Ref<const HeroInfo>> allKingdomHeroes;
    // A flag of its own, since a list that was built may still be empty.
    bool listBuilt = false;
    ChangeWatch versionHeroes;
    /// Kept across openings.
    int selectedIdx = 0;
    // Weak because the cell belongs to the table; empty while the chosen row has no cell.
    Weak<SummonHeroSelectCell> selectedCell;
    // Tickets for the hero shown last, rewritten with each change of the details.
    int currentCost = 0;
};

} // namespace velmor
