/*
 * Drives an AmountPicker through its buttons, slider and text field, checking the amount held, the
 * text shown and the changes reported. The fixture records reported amounts in order, so a missing
 * or extra report fails too.
 */
#include "ui_common/widgets/AmountPicker.h"

#include "ui/widgets/WidgetFixture.h"

using namespace velmor;
using testing::ElementsAre;

namespace {

class AmountPickers : public WidgetFixture {
protected:
    AmountPickers()
    {
        // Both members below are initialised before this body runs, so the picker can be used
        // here.
        picker.OnChanged.Add(Owned([this](std::int64_t amount) { changes.push_back(amount); }));
    }

    AmountPicker& picker = Part<AmountPicker>("amount");
    std::vector<std::int64_t> changes;
};

TEST_F(AmountPickers, TheSliderStopsAtItsEndWhileTheFieldGoesOnToTheLimit)
{
    // The first range limits typed amounts, the second the slider and the max button.
    picker.SetRange({0, 200}, {0, 150});
    picker.SetAmount(80);
    ui.Tap("buttonPlus");
    ui.Tap("buttonMax");
    ui.Tap("buttonMinus");
    ui.Slide("amount/slider", 0);
    // The 80 is absent because setting the amount from code reports nothing.
    EXPECT_THAT(changes, ElementsAre(81, 150, 149, 0));

    ui.Type("amount/input", "999");
    EXPECT_EQ(picker.Amount(), 200);
    EXPECT_EQ(ui.Read("amount/input"), "200");
}

TEST_F(AmountPickers, ASignedAmountCanBeTypedAndIsHeldOnBothSides)
{
    picker.SetRange({-108, 50}, {-108, 108});
    ui.Type("amount/input", "-54");
    EXPECT_EQ(picker.Amount(), -54);
    ui.Type("amount/input", "-540");
    EXPECT_EQ(ui.Read("amount/input"), "-108");
    ui.Slide("amount/slider", 1);
    EXPECT_EQ(ui.Read("amount/input"), "50");

    // A lone minus sign is no number, and Enter settles it as 0.
    ui.Type("amount/input", "-");
    ui.PressEnter();
    EXPECT_EQ(ui.Read("amount/input"), "0");
}

TEST_F(AmountPickers, AnEmptyRangeGivesZeroAndLargeAmountsKeepEveryDigit)
{
    picker.SetRange({0, 123'456'789});
    ui.Tap("buttonMax");
    EXPECT_EQ(ui.Read("amount/input"), "123456789");

    // With its end below its start, the range leaves 0 as the amount, and neither the drop to 0
    // nor the typed 7 is reported.
    picker.SetRange({0, -5});
    ui.Type("amount/input", "7");
    EXPECT_EQ(picker.Amount(), 0);
    EXPECT_EQ(Slider(ui.Find("amount/slider")).Value(), 0);
    EXPECT_THAT(changes, ElementsAre(123'456'789));
}

} // namespace
