/*
 * Translates the number lists of the tutorial data into the node that the player should click and
 * the arrow that points at it. The first parameter is the kind of target, the second an index for
 * kinds that need one, and the third an arrow. The tutorial and the guide have their own tables
 * and fall back on a shared one. A result is found, to be retried, or empty when the target cannot
 * be had.
 */
#include "shell/tutorial/ClickTargets.h"

#include "engine/widgets/TableView.h"
#include "features/battle/OpenBattleTargets.h"
#include "features/events/quests/OpenQuestTargets.h"
#include "features/heroes/OpenHeroTargets.h"
#include "features/home/OpenHomeTargets.h"
#include "ui_common/heroes/HeroSelectList.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/inventory/InventoryGridEquipmentUI.h"
#include "ui_common/tutorial/TutorialClickUI.h"

#include <vector>

namespace velmor {

namespace {

constexpr Vector2 SliderSpotExtra{20, 40};

// A parameter left out reads as 0, so an empty list has kind 0, which no table knows, and resolves
// to an empty target.
int Param(std::span<const int> params, std::size_t index)
{
    return index < params.size() ? params[index] : 0;
}

/// The data's arrow is given only with a third parameter.
int DataArrow(std::span<const int> params)
{
    // With {1, 4} the arrow points down; with {1, 4, 2} it is 2.
    return params.size() >= 3 ? params[2] : ArrowDown;
}

// A missing node gives an empty target, with no request to look again; FoundOrRetry is for parts
// that may still appear.
ClickTarget Found(const Node& target, int arrow)
{
    if (!target)
        return {};
    return {.State = TargetState::Found, .Target = target, .Arrow = arrow};
}

/// A part that the screen has but that is not shown yet.
ClickTarget FoundOrRetry(const Node& target, int arrow)
{
    if (!target)
        return {.State = TargetState::Retry, .Arrow = arrow};
    return Found(target, arrow);
}

ClickTarget At(const std::vector<Node>& list, int index, int arrow)
{
    // Checked as a signed number before indexing, so that -1 is refused and not turned into a huge
    // index. A list of 3 accepts 0 to 2.
    if (index < 0 || index >= static_cast<int>(list.size()))
        return {};
    return Found(list[index], arrow);
}

ClickTarget SliderTarget(const TutorialClickUI& clickUI)
{
    ClickTarget target = Found(clickUI.Slider(), ArrowSlider);
    target.SpotExtra = SliderSpotExtra;
    // Set only when the slider exists, so that an empty target is not handled as a slider.
    target.IsSlider = target.State == TargetState::Found;
    return target;
}

ClickTarget MapUnit(const Node& screen, HomeMapTarget which, bool focus)
{
    return Found(HomeMapUnit(screen, which, focus), ArrowUp);
}

// Null both when the click screen has no list node and when that node has no picker, so callers
// need a single check.
Weak<HeroSelectList> Picker(const TutorialClickUI& clickUI)
{
    const Node list = clickUI.HeroSelectList();
    return list ? list.Find<HeroSelectList>() : nullptr;
}

/// A picker cell that the data expects in view.
ClickTarget PickerCell(const TutorialClickUI& clickUI, int index, int arrow)
{
    const Weak<HeroSelectList> picker = Picker(clickUI);
    return picker ? Found(picker->GetHeroCellAtIndex(index), arrow) : ClickTarget{};
}

ClickTarget EquipmentCell(const TutorialClickUI& clickUI, int arrow)
{
    const Node grid = clickUI.GridEquipment();
    const Weak<InventoryGridEquipmentUI> equipment = grid ? grid.Find<InventoryGridEquipmentUI>() : nullptr;
    // No grid means that there is nothing to wait for, while a grid whose first cell is not there
    // yet is worth another look.
    if (!equipment)
        return {};
    const Weak<InventoryCell> cell = equipment->GetEquipCell(0);
    return FoundOrRetry(cell ? cell->GetNode() : Node(), arrow);
}

/// A kingdom's cell among those the screen makes at run time: one not made yet is looked for again.
ClickTarget KingdomMadeCell(const Node& screen, const std::vector<int>& cells, int kingdomId, int arrow)
{
    // Kingdom ids start at 1 and the list at 0, so with 4 cells the ids 1 to 4 map to positions 0
    // to 3. The check must precede the subtraction, because id 0 would wrap around as an unsigned
    // index.
    if (kingdomId < 1 || kingdomId > static_cast<int>(cells.size()))
        return {};
    return FoundOrRetry(FindMadeCell(screen, cells[static_cast<std::size_t>(kingdomId - 1)]), arrow);
}

ClickTarget HeroListTarget(const Node& screen, int index, int arrow)
{
    // A screen without a hero list gives an empty target at once; a list that lacks the row is
    // tried again.
    return HasHeroList(screen) ? FoundOrRetry(HeroListRow(screen, index), arrow) : ClickTarget{};
}

/// Kinds 1 to 9.
ClickTarget ResolveShared(const Node& screen, const TutorialClickUI& clickUI, std::span<const int> params,
                          TargetTable table)
{
    // The data's arrow does not reach each kind: the slider and the map units set their own.
    const int arrow = DataArrow(params);
    switch (Param(params, 0)) {
    case 1:
        return At(clickUI.RegionRects(), Param(params, 1), arrow);
    case 2:
        // Only the guide asks the map to focus on the capital; the tutorial castle below is
        // focused for both tables.
        return MapUnit(screen, HomeMapTarget::Capital, table == TargetTable::Guide);
    case 4:
        return SliderTarget(clickUI);
    case 6:
        return EquipmentCell(clickUI, arrow);
    case 7:
        return MapUnit(screen, HomeMapTarget::TutorialCastle, true);
    case 8:
        return HeroListTarget(screen, 0, arrow);
    case 9:
        return HasFormationMap(screen) ? FoundOrRetry(FormationFirstBase(screen), arrow) : ClickTarget{};
    default:
        return {};
    }
}

ClickTarget ResolveTutorial(const Node& screen, const TutorialClickUI& clickUI, std::span<const int> params)
{
    const int arrow = DataArrow(params);
    switch (Param(params, 0)) {
    case 3:
        return PickerCell(clickUI, 1, arrow);
    case 5:
        // A missing quest panel ends the search, but a panel whose reward control is not there yet
        // is tried again.
        return clickUI.QuestMain() ? FoundOrRetry(MainQuestRewardControl(clickUI.QuestMain(), 0), arrow)
                                   : ClickTarget{};
    default:
        return ResolveShared(screen, clickUI, params, TargetTable::Tutorial);
    }
}

ClickTarget ResolveGuide(const Node& screen, const TutorialClickUI& clickUI, std::span<const int> params, int kingdomId)
{
    const int arrow = DataArrow(params);
    // Shifts the guide's picker cells: with an offset of 2, kind 3 takes cell 2 and kinds 16, 19
    // and 20 take cells 3, 4 and 5.
    const int offset = clickUI.OffsetHero();
    switch (Param(params, 0)) {
    case 3: {
        const Weak<HeroSelectList> picker = Picker(clickUI);
        // An empty picker has nothing to choose: the guide ends.
        if (!picker || picker->GetHeroCount() == 0)
            return {};
        // Unlike PickerCell, a cell that is missing from a filled picker is looked for again.
        return FoundOrRetry(picker->GetHeroCellAtIndex(offset), arrow);
    }
    case 5:
        return {};
    case 10:
        return Found(CastleActiveTroop(screen), ArrowUp);
    case 11:
        return KingdomMadeCell(screen, clickUI.KingdomMainSoldierResearchCells(), kingdomId, arrow);
    case 12:
        // Kingdom 1 takes the first entry. A kingdom id of 0 becomes -1, which At refuses.
        return At(clickUI.KingdomRecruitMainSoldiers(), kingdomId - 1, ArrowUp);
    case 13:
        return HeroListTarget(screen, 1, arrow);
    case 14:
        return Found(DefaultTacticsCell(screen), arrow);
    case 15:
        return Found(SoldierPickerRow(screen, 0), arrow);
    case 16:
        return PickerCell(clickUI, offset + 1, arrow);
    case 17:
        return Found(OpponentCell(screen, 0), arrow);
    case 18:
        return MapUnit(screen, HomeMapTarget::TutorialCastle2, true);
    case 19:
        return PickerCell(clickUI, offset + 2, arrow);
    case 20:
        return PickerCell(clickUI, offset + 3, arrow);
    default:
        return ResolveShared(screen, clickUI, params, TargetTable::Guide);
    }
}

} // namespace

ClickTarget ResolveClickTarget(const Node& screen, const TutorialClickUI& clickUI, std::span<const int> intParams,
                               TargetTable table, int kingdomId)
{
    // The table has to be chosen before the kind is read, since the same number can differ between
    // them: kind 3 is always picker cell 1 in the tutorial but depends on the hero offset in the
    // guide. Only the guide uses the kingdom id.
    return table == TargetTable::Tutorial ? ResolveTutorial(screen, clickUI, intParams)
                                          : ResolveGuide(screen, clickUI, intParams, kingdomId);
}

} // namespace velmor
