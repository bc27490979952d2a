/*
 * Plays the result of one spin for both wheels. PlayResultOf turns the server's index into a slot
 * and starts PlayResult, which runs the highlight, blinks, lets the reward fly, waits for
 * AfterFlyUp and ends the result. The routine spans many frames, so ClearSpin must be able to stop
 * it at any of its waits and reset what it left on screen. The slot reached is kept as the start
 * of the next spin.
 */
#include "features/shop/jackpot/LuckyWheel.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "framework/ui/ActionEaseInverval.h"
#include "ui_common/GameUI.h"
#include "ui_common/rewards/GiftItemCell.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr int PrizeIndex = 1000;
constexpr int Turns = 2;
constexpr double SpinSeconds = 3;
constexpr double PauseSeconds = 0.5;
constexpr int Blinks = 5;
constexpr double BlinkSeconds = 0.1;
constexpr double FlySeconds = 0.75;
constexpr float FlyHeight = 90;

} // namespace

LuckyWheel::LuckyWheel(int prizeSlot) : prizeSlot(prizeSlot) {}

void LuckyWheel::OnCreate()
{
    // Borders and cells are indexed by the same slot, so a layout where they differ is refused at
    // creation. A prize slot of 13 needs at least 14 cells.
    if (overlayBorders.Count() != rewardGifts.Count() || prizeSlot >= rewardGifts.Count())
        throw LayoutError(Format("{0}: {1} reward cells, {2} borders and the prize at slot {3}", GetNode().Describe(),
                                 rewardGifts.Count(), overlayBorders.Count(), prizeSlot));
    tweenType = static_cast<TweenType>(Property<int>("tweenType"));
}

Routine LuckyWheel::AfterFlyUp(Node)
{
    co_return;
}

void LuckyWheel::ClearSpin()
{
    // The routine stops first, so that it cannot light a border or start a flight after the reset.
    spin.Stop();
    showingResult = false;
    objLockOverlay.SetActive(false);
    for (const Node& border : overlayBorders)
        border.SetActive(false);
    flyingReward.Resize(0);
    flyingPrize.Resize(0);
}

void LuckyWheel::LockForResult()
{
    showingResult = true;
    objLockOverlay.SetActive(true);
}

void LuckyWheel::PlayResultOf(int index, const Ref<GiftPack>& reward)
{
    const int slot = index == PrizeIndex ? prizeSlot : index;
    if (slot < 0 || slot >= SlotCount()) {
        GameUI::Instance().ShowGiftRewards(reward);
        return EndResult();
    }
    spin = StartRoutine(PlayResult(slot));
}

void LuckyWheel::EndResult()
{
    // Both wheels hide the lock overlay in Refresh, which leaves only the flag to clear here.
    Refresh();
    showingResult = false;
}

Routine LuckyWheel::PlayResult(int index)
{
    const int slots = SlotCount();
    const int start = currentSelectedIdx;
    // The distance is positive even when the target lies behind the start. From slot 3 to slot 1
    // of 14 it is 1 - 3 + 28 = 26 steps, and (26 + 3) % 14 ends on 1.
    const int count = index - start + Turns * slots;
    int prev = start;
    int running = start;
    for (ActionEaseInverval ease(SpinSeconds, tweenType);;) {
        // Clamped, because an easing curve that overshoots would carry the highlight past the won
        // slot or below 0.
        const float a = std::clamp(ease.Step(Time::Delta()), 0.f, 1.f);
        running = (FloorToInt(a * static_cast<float>(count)) + start) % slots;
        overlayBorders[running].SetActive(true);
        // A slow frame may jump over several slots. Those were never lit, so only the previous one
        // has to go dark.
        if (running != prev) {
            overlayBorders[prev].SetActive(false);
            prev = running;
        }
        if (ease.IsFinished())
            break;
        co_await NextFrame();
    }
    // Stored before the blinking, so a spin stopped from here on still leaves the right start for
    // the next.
    currentSelectedIdx = running;
    co_await Seconds(PauseSeconds);

    const Node won = overlayBorders[running];
    for (int blink = 0; blink < Blinks; ++blink) {
        won.SetActive(false);
        co_await Seconds(BlinkSeconds);
        won.SetActive(true);
        co_await Seconds(BlinkSeconds);
    }
    co_await FlyUp(running);
    won.SetActive(false);
    co_await AfterFlyUp(rewardGifts[running].GetNode());
    EndResult();
}

Routine LuckyWheel::FlyUp(int slot)
{
    const Node layer = flyingReward.Source().Parent();
    const bool prize = slot == prizeSlot;
    // Kept after its flight, so that later spins make nothing new.
    Template<Node>& copies = prize ? flyingPrize : flyingReward;
    copies.Resize(1);
    const Node flying = copies[0];
    // The kept copy ended its last flight at opacity 0.
    flying.SetOpacity(1);
    // The prize copy is not filled from a slot; it starts from the prize's own display.
    if (!prize)
        ShowSlot(flying.FindNode("cell").Get<GiftItemCell>(), slot);
    const Node shown = prize ? objRewardBigCash : rewardGifts[slot].GetNode();
    const Vector2 from = shown.ScreenRect().Center() - layer.ScreenRect().Center();
    for (ActionEaseInverval ease(FlySeconds, TweenType::Cubic_EaseOut);;) {
        const float a = ease.Step(Time::Delta());
        // The reward moves and fades together: halfway, at 0.5, it is 45 units along and half
        // transparent.
        flying.SetPosition(from + Vector2{0, FlyHeight * a});
        flying.SetOpacity(1 - a);
        if (ease.IsFinished())
            break;
        co_await NextFrame();
    }
    copies.Resize(0);
}

} // namespace velmor
