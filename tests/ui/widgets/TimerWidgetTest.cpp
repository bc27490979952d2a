/*
 * Checks widgets that turn server time or an amount into text. The timer tests move the clock and
 * then refresh the widget by hand, while the number test lets UI time pass for its roll.
 */
#include "ui/widgets/WidgetFixture.h"
#include "ui_common/widgets/NumberRun.h"
#include "ui_common/widgets/RunningReadyItemTimer.h"
#include "ui_common/widgets/RunningTimerGroup.h"

using namespace velmor;

namespace {

using TimerWidgets = WidgetFixture;

TEST_F(TimerWidgets, AWarItemUnlocksAndThenAlternatesBetweenReadyAndCooldown)
{
    auto& timer = ui.Open("RunningReadyItemTimer").Get<RunningReadyItemTimer>();
    const std::int64_t unlock = Client().ServerNow() + 5;
    timer.ShowTimer(unlock, 60, 10);

    // Offsets count from the unlock: 10 seconds ready, then 60 cooling, so 70 starts the next
    // cycle. An empty text stands for ready. The offsets must ascend, since the clock is advanced
    // by the difference to each.
    const std::pair<int, std::string> cases[] = {{-5, "00:05"}, {0, ""},       {9, ""},
                                                 {10, "01:00"}, {69, "00:01"}, {70, ""}};
    for (const auto& [offset, countdown] : cases) {
        SCOPED_TRACE(offset);
        services.Clock().Advance(static_cast<double>(unlock + offset - Client().ServerNow()));
        timer.RefreshTimer();
        EXPECT_EQ(timer.RunningReady(), countdown.empty());
        EXPECT_EQ(ui.Shows("readyEffect"), countdown.empty());
        if (timer.RunningTimer()) {
            EXPECT_EQ(ui.Read("textTimer"), countdown);
        }
    }

    // The unlock has passed, but with no ready time and no cooldown neither state applies.
    timer.ShowTimer(unlock, 0, 0);
    EXPECT_FALSE(timer.RunningReady() || timer.RunningTimer());
}

TEST_F(TimerWidgets, ACountdownShowsItselfOnlyWhileItRuns)
{
    auto& group = ui.Open("RunningTimerGroup").Get<RunningTimerGroup>();
    group.ShowTimer(Client().ServerNow() - 1);
    EXPECT_FALSE(group.IsActive());
    group.ShowTimer(Client().ServerNow() + 65);
    EXPECT_EQ(ui.Read("RunningTimerGroup"), "01:05");
    // The clock lands exactly on the end, which already counts as over.
    ui.Skip(65);
    group.RefreshTimer();
    EXPECT_FALSE(group.IsActive());
}

TEST_F(TimerWidgets, ANumberRollsUpJumpsDownAndCatchesUpAfterBeingHidden)
{
    auto& number = Part<NumberRun>("number");
    EXPECT_EQ(ui.Read("number"), "0");
    number.SetValue(98, false);
    number.SetValue(101, true);
    // Without any wait the roll from 98 towards 101 already stands at 99.
    EXPECT_EQ(ui.Read("number"), "9 9");
    number.SetValue(103, true);
    ui.Wait(1);
    EXPECT_EQ(ui.Read("number"), "1 0 3");
    // A lower value shows at once, although a roll was asked for.
    number.SetValue(5, true);
    EXPECT_EQ(ui.Read("number"), "5");
    number.SetValue(1'500'000, false);
    EXPECT_EQ(ui.Read("number"), "1 , 5 0 0 , 0 0 0") << "grouped as every other amount";

    number.SetValue(90, true);
    number.SetActive(false);
    number.SetActive(true);
    EXPECT_EQ(ui.Read("number"), "9 0");
}

} // namespace
