/*
 * Declares the achievement row, which the goal tab fills through `Show` and whose claim button it
 * wires from outside.
 */
#pragma once

#include "engine/Widgets.h"
#include "framework/sync/SyncMapPrimitive.h"

#include <span>
#include <vector>

namespace velmor {

class InventoryCell;
class InventoryGemCell;
class InventoryItemCell;
class QuestAction;

/// An achievement: its counter against its target, and the items, gems and pieces that it gives.
class GoalQuestCell final : public Controller {
public:
    // Defined in the source file, where the slot classes declared above are complete.
    GoalQuestCell();

    void Show(int row, const QuestAction& quest, const SyncMapPrimitive<int>& goals);

    int Index = 0;
    // Set by `Show`; the tab reads it when the button is pressed, so it follows the quest now in
    // the cell.
    int QuestId = 0;
    const Button ObjGetReward{this, "objGetReward"};

private:
    void ShowRewards(std::span<const std::vector<int>> rows);

    Label title{this, "title"};
    Label description{this, "description"};
    Label progress{this, "progress"};
    Slider progressBar{this, "progressBar"};
    Node objDone{this, "objDone"};
    Node objNotFinished{this, "objNotFinished"};
    List<InventoryCell> equipments;
    List<InventoryGemCell> gems;
    List<InventoryItemCell> items;
};

} // namespace velmor
