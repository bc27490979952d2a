/*
 * Draws one achievement row: the quest's table row gives the texts, the target and the rewards,
 * and the player's goal counters give the count. `Show` sets texts, marks and bar, then hands the
 * reward rows to `ShowRewards`, which sorts them into three fixed lists of slots. The file-local
 * helpers share one running count per list, so that filled slots come first and the rest are
 * hidden.
 */
#include "features/events/quests/GoalQuestCell.h"

#include "base/Format.h"
#include "data/tables/quests/QuestInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/models/quests/QuestAction.h"
#include "ui_common/equipment/EquipmentPreview.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/inventory/InventoryGemCell.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/rewards/RewardRow.h"

#include <algorithm>

namespace velmor {

namespace {

// Positions in a goal quest's `Params`: 0 holds the key of the counter, 1 the target.
enum GoalParam { CounterParam, TargetParam };

int ParamOf(const QuestInfo& info, std::size_t index)
{
    // A row with too few parameters reads as 0, so a missing target falls under the zero-target
    // case of `Fraction`.
    return index < info.Params.size() ? info.Params[index] : 0;
}

/// A target of 0 is reached by any count above it, and by none below.
double Fraction(std::int64_t value, std::int64_t target)
{
    if (target <= 0)
        return value > 0 ? 1.0 : 0.0;
    // The casts come before the division, as integers would give 0 until the target is met. A
    // count of 30 against 40 gives 0.75; 50 against 40 is clamped to 1.
    return std::clamp(static_cast<double>(value) / static_cast<double>(target), 0.0, 1.0);
}

/// Shows the next free slot of a list; false when the list is full.
template <class Slots, class Fill>
bool FillNext(const Slots& slots, int& used, Fill fill)
{
    // `used` moves only when a slot is taken, so it ends as the number of filled slots, from which
    // `HideFrom` starts.
    if (used >= slots.Count())
        return false;
    decltype(auto) slot = slots[used++];
    slot.GetNode().SetActive(true);
    fill(slot);
    return true;
}

// Clears slots that an earlier `Show` on the same cell may have left visible.
template <class Slots>
void HideFrom(const Slots& slots, int used)
{
    for (int i = used; i < slots.Count(); ++i)
        slots[i].GetNode().SetActive(false);
}

} // namespace

VELMOR_CONTROLLER(GoalQuestCell);

GoalQuestCell::GoalQuestCell() : equipments(this, "equipments"), gems(this, "gems"), items(this, "items") {}

void GoalQuestCell::Show(int row, const QuestAction& quest, const SyncMapPrimitive<int>& goals)
{
    Index = row;
    const QuestInfo& info = QuestInfo::Get(quest.QuestId());
    QuestId = info.id;
    const int target = ParamOf(info, TargetParam);
    title.SetText(info.Name);
    description.SetText(Format(info.Des, StringHelper::FormatNumber(target)));

    const int value = goals.Get(ParamOf(info, CounterParam));
    objDone.SetActive(quest.IsDone());
    ObjGetReward.SetActive(quest.IsDone());
    objNotFinished.SetActive(!quest.IsDone());
    // The count is not capped here: 50 against 40 is written in full while the bar stops at its
    // end.
    progress.SetText(Format("{0}/{1}", StringHelper::FormatNumber(value), StringHelper::FormatNumber(target)));
    progressBar.SetValue(Fraction(value, target));
    ShowRewards(info.Reward);
}

void GoalQuestCell::ShowRewards(std::span<const std::vector<int>> rows)
{
    // Each kind has its own count: rows of item, gem, item fill item slots 0 and 1 and gem slot 0,
    // and hiding then starts at item slot 2 and gem slot 1.
    int usedItems = 0, usedGems = 0, usedPieces = 0;
    // Rows beyond the slots of their kind are left out.
    for (const std::vector<int>& values : rows) {
        const RewardRow reward(values);
        switch (reward.Kind()) {
        case RewardKind::Item:
            FillNext(items, usedItems,
                     [&](const InventoryItemCell& slot) { slot.ShowItem(reward.Id(), reward.Amount(), false); });
            break;
        case RewardKind::Gem:
            FillNext(gems, usedGems,
                     [&](const InventoryGemCell& slot) { slot.ShowGem(reward.Id(), reward.Amount(), false); });
            break;
        case RewardKind::Equipment:
            FillNext(equipments, usedPieces,
                     [&](const InventoryCell& slot) { slot.ShowEquipmentOverview({.EquipId = reward.Id()}); });
            break;
        // Kinds without a list in this cell, such as resources, take no slot.
        default:
            break;
        }
    }
    HideFrom(items, usedItems);
    HideFrom(gems, usedGems);
    HideFrom(equipments, usedPieces);
}

} // namespace velmor
