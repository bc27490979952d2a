#include "base/Format.h"
#include "journey/tutorial/TutorialJourney.h"
#include "support/ui/Displays.h"

namespace velmor {
namespace {

/// The tutorial overlay in both languages and on each shape: a talk, a marked target, and the blocking state with its
/// skip.
class TutorialShapes : public TutorialJourney, public testing::WithParamInterface<Display> {
protected:
    void Shoot(std::string_view state)
    {
        ui.ExpectTidy(state);
        ui.ShotWhenStill(Format("tutorial/{0}-{1}", state, GetParam().Name));
    }

    /// The hole lies over the target: its middle takes the tap that the target would.
    void ExpectHoleOverTarget()
    {
        const Rect spot = ui.Find("TutorialStepUI/touchSpot").ScreenRect();
        const Rect hole = ui.Find("TutorialStepUI/clipRect").ScreenRect();
        EXPECT_NEAR(spot.Center().x, hole.Center().x, 1);
        EXPECT_NEAR(spot.Center().y, hole.Center().y, 1);
        EXPECT_GT(spot.size.x, hole.size.x);
    }
};

TEST_P(TutorialShapes, TheOverlayFitsEveryShape)
{
    ShowOn(GetParam());
    EnterAsNewRole();
    ui.WaitUntil([this] { return Waits() && Overlay().IsTalking(); }, "the first talk");
    ui.Wait(5);
    Shoot("talk");
    PlayOn([this] { return Overlay().IsMarking(); });
    ExpectHoleOverTarget();
    Shoot("marking");
    // A step whose screen is not open gives up to the skip.
    Flow().PlayTutorialStep(6);
    ui.WaitUntil([this] { return Overlay().IsBlocking(); }, "the give-up", 20);
    Shoot("blocking");
}

INSTANTIATE_TEST_SUITE_P(Displays, TutorialShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
