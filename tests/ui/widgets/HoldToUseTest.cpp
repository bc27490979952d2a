/*
 * Holds down two kinds of use button, one spending items for experience and one for time, and
 * checks how many items go at each step and how many are requested at the end. The fixture is the
 * delegate of both widgets, so the stock, the level cap and the time left are plain fields that a
 * test sets before pressing. Steps lower the stock during the hold, and the request follows with
 * the total.
 */
#include "ui/widgets/WidgetFixture.h"
#include "ui_common/widgets/FastUseExpItemsUI.h"
#include "ui_common/widgets/FastUseTimeItemsUI.h"

using namespace velmor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Levels of 100 experience, and items worth 60 experience or 60 seconds.
class HoldToUse : public WidgetFixture, public FastUseExpItemsDelegate, public FastUseTimeItemsDelegate {
protected:
    HoldToUse()
    {
        auto& exp = Part<FastUseExpItemsUI>("use");
        exp.SetDelegate(*this);
        exp.Attach(Button(exp.GetNode()), probe);
        auto& time = Part<FastUseTimeItemsUI>("skip");
        time.SetDelegate(*this);
        time.Attach(Button(time.GetNode()), probe);
    }

    int GetItemCount(int) override { return stock; }
    int StartUseItem(const Node&) override { return 7; }
    void EndUseItem(int, int count) override { requests.push_back(count); }
    void RefreshUsed(int, int count) override
    {
        steps.push_back(count);
        stock -= count;
        // Hiding the button at zero stock takes it away in the middle of a press, which the
        // last-item test relies on.
        probe.FindNode("use").SetActive(stock > 0);
    }

    int Level() override { return 0; }
    int LevelMax() override { return topLevel; }
    std::int64_t ExpSum() override { return 0; }
    int ExpOfLevel(int level) override { return level * 100; }
    int ExpPerItem(int) override { return 60; }
    void RefreshShowLevelExp(int level, std::int64_t exp, int span) override { shown = {level, int(exp), span}; }

    // Measured from the current clock, so the time left does not shrink while a button is held.
    std::int64_t FinishedAt() override { return Client().ServerNow() + secondsLeft; }
    int TimePerItem(int) override { return 60; }
    void RefreshShowTime(std::int64_t) override {}

    int stock = 1000;
    int topLevel = 1000;
    int secondsLeft = 0;
    std::vector<int> steps;
    std::vector<int> requests;
    std::vector<int> shown;
};

TEST_F(HoldToUse, ATapUsesOneAndEachHoldSpeedsUpFromTheStart)
{
    ui.Tap("use");
    EXPECT_THAT(requests, ElementsAre(1));
    // One item gives 60 of the 100 experience that level 0 needs.
    EXPECT_THAT(shown, ElementsAre(0, 60, 100));

    for (int hold = 0; hold < 2; ++hold) {
        steps.clear();
        const int before = stock;
        ui.Hold("use", 4);
        EXPECT_EQ(requests.back(), before - stock);
        // A four-second hold makes more steps than are compared. The first 13 cover six of one,
        // six of two and the first five.
        steps.resize(13);
        // Clearing the steps before each hold shows that the second starts again at one instead of
        // keeping the speed of the first.
        EXPECT_THAT(steps, ElementsAre(1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 5));
    }
}

TEST_F(HoldToUse, TheLastItemCountsAlthoughItsButtonVanishes)
{
    stock = 3;
    ui.Hold("use", 3);
    // Three single steps end in one request for 3, sent even though the button is gone.
    EXPECT_THAT(requests, ElementsAre(3));
}

TEST_F(HoldToUse, ItemsBeyondTheTopLevelOrTheFinishTimeAreGivenBack)
{
    // With the level already at its cap and no seconds left, neither hold may request anything.
    topLevel = 0;
    ui.Hold("use", 1);
    ui.Hold("skip", 1);
    EXPECT_THAT(requests, IsEmpty());

    // The step of five that follows the first 18 items is needed only in part.
    topLevel = 12;
    ui.Hold("use", 5);
    // Twelve levels take 1200 experience, or 20 items. The first twelve steps use 18, so the next
    // step of five counts for 2.
    EXPECT_THAT(shown, ElementsAre(12, 0, 0));
    // 1190 seconds need 19.8 items of 60, rounded up to 20, so the last item is used although part
    // of it is wasted.
    secondsLeft = 1190;
    ui.Hold("skip", 5);
    EXPECT_THAT(requests, ElementsAre(20, 20));
}

} // namespace
