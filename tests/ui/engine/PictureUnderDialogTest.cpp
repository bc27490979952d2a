#include "engine/Widgets.h"
#include "framework/ui/UIManager.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

constexpr Vector2 Aside{-300, 0};

/// A see-through dialog opens over a picture of the screen beneath, taken as it opens.
class PictureUnderDialog : public testing::TestWithParam<bool>, public Owner {
protected:
    static Node ButtonOf(UIController& screen) { return {&screen, "button"}; }

    TestServices services;
    UiDriver ui{services.Clock()};
    UIManager& manager = ui.Open("UIRoot").Get<UIManager>();
    UIController& base = manager.ShowUIOnTop<UIController>("EN/UI/ProbeUI_EN");
};

// Without an overlay the picture is read from the frame drawn as the dialog opens; with one drawn over the screens
// the window is drawn again without it.
TEST_P(PictureUnderDialog, ShowsTheScreenBeneathAsItIsNowAndTheDialogFilledAtItsFirstFrame)
{
    if (GetParam())
        ui.Open("UI/GradientProbe");
    const Rect centre = ButtonOf(base).ScreenRect();
    const auto tapAtCentre = ui.Pixels(centre);
    // Moved after the last frame drawn, so that only a picture of the screen as it is now shows it there.
    ButtonOf(base).SetOffset(Aside);
    const Rect aside = ButtonOf(base).ScreenRect();

    UIController* dialog = nullptr;
    manager.ShowUIWithOverlayBackgroundAsync<UIController>("UI/SecondProbeUI",
                                                           Owned([&](UIController& shown) { dialog = &shown; }));
    ui.Step();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ui.Pixels(centre), tapAtCentre) << "the dialog's own button, drawn in its first frame";
    const auto asideUnderDialog = ui.Pixels(aside);

    manager.ReleaseUI(*dialog, false);
    ui.Step();
    EXPECT_EQ(ui.Pixels(aside), asideUnderDialog) << "the moved button, in the picture as on the screen itself";
    EXPECT_NE(asideUnderDialog, ui.Pixels(centre)) << "the button was moved away from the centre";
}

// The first dialog is filled but not yet drawn when the second one's picture is taken in the same frame.
TEST_P(PictureUnderDialog, OfADialogOpenedInTheFrameOfAnotherShowsTheOther)
{
    if (GetParam())
        ui.Open("UI/GradientProbe");
    UIController* first = nullptr;
    UIController* second = nullptr;
    manager.ShowUIWithOverlayBackgroundAsync<UIController>("UI/SecondProbeUI", Owned([&](UIController& shown) {
                                                               first = &shown;
                                                               ButtonOf(shown).SetOffset(Aside);
                                                           }));
    manager.ShowUIWithOverlayBackgroundAsync<UIController>("UI/ThirdProbeUI",
                                                           Owned([&](UIController& shown) { second = &shown; }));
    ui.Step();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const Rect aside = ButtonOf(*first).ScreenRect();
    const auto underSecond = ui.Pixels(aside);

    manager.ReleaseUI(*second, false);
    ui.Step();
    EXPECT_EQ(ui.Pixels(aside), underSecond) << "the first dialog's moved button, in the second's picture";
}

// Wider, the screen beneath lays itself out anew; larger at the same shape, it is drawn with more pixels.
TEST_P(PictureUnderDialog, IsTakenAgainWhenTheWindowChangesSize)
{
    if (GetParam())
        ui.Open("UI/GradientProbe");
    ButtonOf(base).SetOffset(Aside);
    UIController* dialog = nullptr;
    manager.ShowUIWithOverlayBackgroundAsync<UIController>("UI/SecondProbeUI",
                                                           Owned([&](UIController& shown) { dialog = &shown; }));
    ui.Step();
    ASSERT_NE(dialog, nullptr);

    for (const Vector2 window : {Vector2{1600, 720}, Vector2{2400, 1080}}) {
        ui.ResizeWindow(window);
        ui.Step();
        const Rect aside = ButtonOf(base).ScreenRect();
        const auto underDialog = ui.Pixels(aside);
        manager.ReleaseUI(*dialog, false);
        ui.Step();
        EXPECT_EQ(ui.Pixels(aside), underDialog) << "at " << window.x << " x " << window.y;

        manager.ShowUIWithOverlayBackgroundAsync<UIController>("UI/SecondProbeUI",
                                                               Owned([&](UIController& shown) { dialog = &shown; }));
        ui.Step();
    }
}

// The picture under the second dialog shows the first, mid-fade, over its own picture, both taken again; the dialog
// on top keeps its own opacity through it.
TEST_P(PictureUnderDialog, OfADialogOverAnotherIsTakenAgainAfterTheOnesBeneath)
{
    constexpr float MidFade = 0.5f;
    if (GetParam())
        ui.Open("UI/GradientProbe");
    ButtonOf(base).SetOffset(Aside);
    std::vector<UIController*> dialogs;
    for (const char* path : {"UI/SecondProbeUI", "UI/ThirdProbeUI"}) {
        manager.ShowUIWithOverlayBackgroundAsync<UIController>(path, Owned([&](UIController& shown) {
                                                                   dialogs.push_back(&shown);
                                                                   shown.GetNode().SetOpacity(MidFade);
                                                               }));
        ui.Step();
    }
    ASSERT_EQ(dialogs.size(), 2u);
    const Node first = dialogs[0]->GetNode();
    const Node second = dialogs[1]->GetNode();

    ui.ResizeWindow({1600, 720});
    ui.Step();
    EXPECT_EQ(second.Opacity(), MidFade);
    second.SetOpacity(1);
    ui.Step();
    const Rect aside = ButtonOf(base).ScreenRect();
    const auto underSecond = ui.Pixels(aside);
    manager.ReleaseUI(*dialogs[1], false);
    first.SetOpacity(MidFade);
    ui.Step();
    EXPECT_EQ(ui.Pixels(aside), underSecond) << "the first dialog at its own opacity, in the second's picture";

    first.SetOpacity(1);
    ui.Step();
    const auto underFirst = ui.Pixels(aside);
    manager.ReleaseUI(*dialogs[0], false);
    ui.Step();
    EXPECT_EQ(ui.Pixels(aside), underFirst);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAnOverlay, PictureUnderDialog, testing::Bool());

} // namespace
} // namespace velmor
