/*
 * Turns one press of a button into a run of item uses. The press asks the delegate for an item and
 * uses one, the frames that follow add steps after a short delay, and the end of the hold reports
 * the total once.
 */
#include "ui_common/widgets/HoldToUseItems.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr float InitialDelay = 0.5f;
constexpr float StepInterval = 0.2f;
constexpr int StepsPerSpeed = 6;

} // namespace

void HoldToUseItems::Attach(const Button& button, const Node& objItem)
{
    // Attaching again, say for another cell, must not leave the old pair of callbacks in place.
    button.OnPress().Remove(*this);
    button.OnRelease().Remove(*this);
    button.OnPress().Add(Owned([this, objItem] { UseStart(objItem); }));
    button.OnRelease().Add(Owned(&HoldToUseItems::UseEnd));
}

void HoldToUseItems::UseStart(const Node& objItem)
{
    const int itemId = Delegate().StartUseItem(objItem);
    if (itemId <= 0)
        return;
    hold = {.itemId = itemId};
    startHolding = true;
    CopyProgress();
    UseItemHold(1);
}

void HoldToUseItems::UseEnd()
{
    // Clearing the flag makes a second end do nothing, as when the stock runs out before the
    // release.
    if (!std::exchange(startHolding, false))
        return;
    if (hold.numItemUsed > 0)
        Delegate().EndUseItem(hold.itemId, hold.numItemUsed);
    else
        Delegate().CancelUseItem(hold.itemId);
}

void HoldToUseItems::OnUpdate()
{
    if (!startHolding)
        return;
    if (Delegate().GetItemCount(hold.itemId) == 0)
        UseEnd();
    else if (hold.holdStartTime <= InitialDelay)
        hold.holdStartTime += Time::Delta();
    else if ((hold.holdStep += Time::Delta()) > StepInterval)
        Step();
}

void HoldToUseItems::Step()
{
    hold.holdStep = 0;
    // The sixth step already takes the new size: after the press, steps 1 to 5 use one item each,
    // 6 to 11 two, and 12 five.
    if (++hold.holdStepCount == StepsPerSpeed) {
        hold.holdStepCount = 0;
        hold.incIdx = std::min(hold.incIdx + 1, UIHelper::ConfigHoldUsedItems.size() - 1);
    }
    UseItemHold(UIHelper::ConfigHoldUsedItems[hold.incIdx]);
}

void HoldToUseItems::UseItemHold(int count)
{
    count = std::min(count, Delegate().GetItemCount(hold.itemId));
    if (count < 1)
        return;
    const int used = RefreshHold(hold.itemId, count);
    // Counted first: a screen that hides the button of a spent item ends the hold from within `RefreshUsed`.
    hold.numItemUsed += used;
    Delegate().RefreshUsed(hold.itemId, used);
}

} // namespace velmor
