/*
 * Adds held items to a local copy of the level and experience, and returns how many of them are
 * taken. `CopyProgress` has to run first, since `RefreshHold` builds on the copies.
 */
#include "ui_common/widgets/FastUseExpItemsUI.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(FastUseExpItemsUI);

FastUseExpItemsDelegate& FastUseExpItemsUI::Delegate() const
{
    if (!useItemDelegate)
        throw std::logic_error("FastUseExpItemsUI has no delegate");
    return *useItemDelegate;
}

void FastUseExpItemsUI::CopyProgress()
{
    currentLevel = Delegate().Level();
    currentExpSum = Delegate().ExpSum();
    levelMax = Delegate().LevelMax();
}

int FastUseExpItemsUI::RefreshHold(int itemId, int count)
{
    if (currentLevel >= levelMax)
        return 0;
    const int expPerItem = Delegate().ExpPerItem(itemId);
    if (expPerItem > 0) {
        currentExpSum += std::int64_t{count} * expPerItem;
        // One batch can pass several levels. With levels beginning at 100 and 300 and a top level
        // of 2, four items of 100 from 0 make 400; the 100 in excess gives one back, so 3 are
        // taken.
        while (currentLevel < levelMax && currentExpSum >= Delegate().ExpOfLevel(currentLevel + 1))
            ++currentLevel;
        // Experience that was already past the cap's threshold gives nothing back.
        if (currentLevel == levelMax)
            count =
                std::max(count - static_cast<int>((currentExpSum - Delegate().ExpOfLevel(levelMax)) / expPerItem), 0);
    }
    ShowProgress();
    return count;
}

void FastUseExpItemsUI::ShowProgress() const
{
    FastUseExpItemsDelegate& screen = Delegate();
    // The top level has no next threshold to ask for.
    if (currentLevel == levelMax) {
        screen.RefreshShowLevelExp(currentLevel, 0, 0);
        return;
    }
    const int levelStart = screen.ExpOfLevel(currentLevel);
    screen.RefreshShowLevelExp(currentLevel, currentExpSum - levelStart,
                               screen.ExpOfLevel(currentLevel + 1) - levelStart);
}

} // namespace velmor
