/*
 * Checks the canvas and its simplest widgets by opening small probe layouts and tapping where
 * their buttons are drawn. Taps are sent to screen positions, so whatever covers or clips a button
 * decides whether its handler runs. The same probes then check that the driver's list of tappable
 * controls agrees with what a tap reaches.
 */
#include "engine/widgets/Button.h"
#include "framework/ui/DiamondGraph.h"
#include "framework/ui/OctagonGraph.h"
#include "support/SampleRealm.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"
#include "ui_common/GameUI.h"
#include "ui_common/widgets/GrayscaleButton.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace velmor;

namespace {

class Canvas : public testing::Test, public Owner {
protected:
    TestServices services;
    SampleRealm realm;
    UiDriver ui{services.Clock(), {.windowSize{1600, 720}, .sideInset = 60}};
};

TEST_F(Canvas, ScreensStayClearOfANotch)
{
    const GameUI& root = GameUI::Create();
    ui.Step();
    // A Rect here is a position and a size: 60 units of inset on both sides of 1600 leave 1480,
    // and the right strip starts at 60 + 1480 = 1540.
    EXPECT_EQ(root.GameRect.ScreenRect(), (Rect{{60, 0}, {1480, 720}}));
    EXPECT_EQ(root.RightSafeRect.ScreenRect(), (Rect{{1540, 0}, {60, 720}}));
    EXPECT_TRUE(root.LeftSafeRect.IsActive() && root.RightSafeRect.IsActive());
}

TEST_F(Canvas, ABlockerLetsTapsThroughItsHoleOnly)
{
    const Node probe = ui.Open("HoleProbe");
    std::vector<std::string> tapped;
    for (const char* id : {"inside", "outside"}) {
        const Button button(probe.FindNode(id));
        // The id is captured by value because the loop variable is gone by the time later taps run
        // the handler.
        button.OnClick().Add(Owned([&tapped, id] { tapped.push_back(id); }));
        ui.TapAt(button.ScreenRect().Center());
    }
    EXPECT_THAT(tapped, testing::ElementsAre("inside"));
    const std::vector<Node> controls = ui.Controls();
    EXPECT_THAT(controls, testing::Contains(probe.FindNode("inside")));
    EXPECT_THAT(controls, testing::Not(testing::Contains(probe.FindNode("outside"))));
}

// The controls that a test may tap are the ones that a tap at their middle really reaches.
TEST_F(Canvas, TheControlsOnScreenAreTheOnesATapReaches)
{
    const Node probe = ui.Open("PressProbe");
    const std::vector<Node> controls = ui.Controls();
    // A device never sees a press past its screen's edge, though an event sent there arrives.
    EXPECT_EQ(std::ranges::count(controls, probe.FindNode("offWindow")), 0);
    // A label on top does not stop a tap, while a button lying below its parent or clipped away
    // gets none.
    for (const auto& [id, reached] : {std::pair{"underLabel", true}, {"belowParent", false}, {"clippedOut", false}}) {
        const Button button(probe.FindNode(id));
        bool tapped = false;
        button.OnClick().Add(Owned([&tapped] { tapped = true; }));
        ui.TapAt(button.ScreenRect().Center());
        EXPECT_EQ(tapped, reached) << id;
        // Counting, rather than searching, also catches a control that is listed twice.
        EXPECT_EQ(std::ranges::count(controls, probe.FindNode(id)), reached ? 1 : 0) << id;
    }
}

TEST_F(Canvas, AGreyButtonTakesTapsOnlyWhereItsLayoutSaysSo)
{
    const Node probe = ui.Open("HoleProbe");
    // Both buttons turn grey when disabled, but "inside" still takes taps in that state, so a grey
    // look alone does not mean a dead button.
    for (const auto& [id, takesTaps] : {std::pair{"inside", true}, {"outside", false}}) {
        const GrayscaleButton button(probe.FindNode(id));
        button.SetEnableButton(false);
        EXPECT_TRUE(button.Property<bool>("dimmed"));
        EXPECT_EQ(button.IsInteractable(), takesTaps);
        button.SetEnableButton(true);
        EXPECT_FALSE(button.Property<bool>("dimmed"));
    }
}

TEST_F(Canvas, AGraphTakesOnlyItsOwnNumberOfValues)
{
    const Node gallery = ui.Open("UI/Gallery");
    // The 2 and the -1 lie outside the 0 to 1 span of the other values, so the picture also shows
    // how the graph draws such input.
    OctagonGraph(gallery.FindNode("octagon")).Setup(2, 1, 1, 1, 0.5f, -1, 1, 1);
    DiamondGraph(gallery.FindNode("diamond")).Setup(1, 0.5f, 0.25f, 1);
    // The mismatch is raised on construction, before any values are given.
    EXPECT_THROW(DiamondGraph{gallery.FindNode("octagon")}, LayoutError);
    ui.Shot("widgets/graphs");
}

} // namespace
