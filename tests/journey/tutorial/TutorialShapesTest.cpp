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

    /// The blocking state darkens the whole game area, its edges as much as its middle (the skip's corner aside).
    void ExpectShadeEverywhere()
    {
        const Rect area = Overlay().GetNode().ScreenRect();
        const Vector2 places[] = {{0.02f, 0.02f}, {0.5f, 0.02f}, {0.98f, 0.02f}, {0.5f, 0.5f}, {0.02f, 0.98f}};
        const auto brightness = [&] {
            std::vector<float> seen;
            for (const Vector2 place : places) {
                const Color pixel =
                    ui.Pixels(Rect{area.origin + Vector2{area.size.x * place.x, area.size.y * place.y}, {1, 1}})[0][0];
                seen.push_back(pixel.r + pixel.g + pixel.b);
            }
            return seen;
        };
        const std::vector<float> shaded = brightness();
        const Node touch = ui.Find("TutorialStepUI/objGroupTouch");
        touch.SetActive(false);
        const std::vector<float> bare = brightness();
        touch.SetActive(true);
        for (std::size_t i = 0; i < shaded.size(); ++i)
            EXPECT_LT(shaded[i], bare[i] * 0.7f) << "no shade at " << places[i].x << ", " << places[i].y;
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
    ExpectShadeEverywhere();
    Shoot("blocking");
}

INSTANTIATE_TEST_SUITE_P(Displays, TutorialShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
