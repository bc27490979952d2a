#include "support/SampleRealm.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"
#include "ui_common/tutorial/TutorialStepUI.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace velmor;

namespace {

// A window of 1000 x 562 pixels draws the screen at 0.78: the hole's edges fall between pixels.
TEST(StepShade, IsOneEvenToneAcrossTheHolesEdgesAtAFractionalScale)
{
    TestServices services;
    SampleRealm realm;
    UiDriver ui{services.Clock(), {{1000, 562}}};
    ui.Open("PaleProbe");
    TutorialStepUI& step = ui.Open("UI/TutorialStepUI").Get<TutorialStepUI>();
    const Rect hole{{401.3f, 250.6f}, {200.4f, 120.7f}};
    step.ShowTouch(hole, {}, 0);
    ui.Shot("tutorial/step-shade-fractional");

    // Down each of the shade's parts beside the hole, across the lines where they meet.
    for (const float x : {hole.origin.x - 30, hole.origin.x + hole.size.x + 30}) {
        const auto column = ui.Pixels({{x, hole.origin.y - 20}, {1, hole.size.y + 40}});
        std::set<std::tuple<float, float, float>> tones;
        for (const auto& row : column)
            tones.emplace(row[0].r, row[0].g, row[0].b);
        EXPECT_EQ(tones.size(), 1u) << "beside the hole at " << x;
    }
}

} // namespace
