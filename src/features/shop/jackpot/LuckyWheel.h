#pragma once

#include "base/Ref.h"
#include "framework/ui/TweenFunc.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/rewards/GiftItemCell.h"

namespace velmor {

class GiftPack;

/// What both lucky wheels share: a cell and a border for each slot, the lock over the buttons while a result plays,
/// and the result of one spin. The highlight runs two turns and the way to the won slot, blinks there, and the reward
/// flies up from it.
class LuckyWheel : public DialogController {
protected:
    /// The server names the cash prize 1000; on the wheel it is `prizeSlot`, whose display is `objRewardBigCash`.
    explicit LuckyWheel(int prizeSlot);

    void OnCreate() override;

    virtual void Refresh() = 0;
    virtual void ShowSlot(GiftItemCell& cell, int slot) const = 0;
    /// Once the reward has flown up from `cell`.
    virtual Routine AfterFlyUp(Node cell);

    int SlotCount() const { return rewardGifts.Count(); }
    /// What a spin cut short by closing leaves behind: the lock, a lit border, a reward in flight.
    void ClearSpin();
    /// Before the single spin's reply is looked at.
    void LockForResult();
    /// The single spin's reply. An index that names no slot of this wheel plays nothing: the reward shows in the
    /// pop-up, since the wheel would stop on a slot that the server did not name.
    void PlayResultOf(int index, const Ref<GiftPack>& reward);
    /// A spin that failed, and the ten spins, which are not played on the wheel.
    void EndResult();

    List<GiftItemCell> rewardGifts{this, "rewardGifts"};
    List<Node> overlayBorders{this, "overlayBorders"};
    Node objRewardBigCash{this, "objRewardBigCash"};
    Node objLockOverlay{this, "objLockOverlay"};
    bool showingResult = false;
    /// The slot lit last: the next spin starts there.
    int currentSelectedIdx = 0;

private:
    Routine PlayResult(int index);
    Routine FlyUp(int slot);

    Template<Node> flyingReward{this, "flyingReward"};
    Template<Node> flyingPrize{this, "flyingPrize"};
    TweenType tweenType = TweenType::Linear;
    int prizeSlot;
    RoutineHandle spin;
};

} // namespace velmor
