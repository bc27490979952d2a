/*
 * Tests the loading overlay that gameUI shows and hides, above all its timing: when it can be
 * seen, how long it then stays and when the callback of a hide runs. The fixture's Hide puts a
 * number into replies from that callback, so a test can tell which hides were answered and in what
 * order. Between a show and a hide the tests let time pass through the driver, because that
 * decides whether the hide ends at once.
 */
#include "support/ui/CommonUi.h"
#include "ui_common/dialogs/LoadingUI.h"
#include "ui_common/dialogs/MessageActionUI.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;
using Status = LoadingUI::eDisplayStatus;

class Loading : public CommonUi {
protected:
    void Hide(int reply)
    {
        gameUI.HideLoading(Owned([this, reply] { replies.push_back(reply); }));
    }

    LoadingUI& loading = gameUI.Loading();
    std::vector<int> replies;
};

TEST_F(Loading, AQuickReplyBlocksInputButShowsNothing)
{
    gameUI.ShowMessage("Notice", "Text");
    // Found before the overlay opens, because the tap has to land on this spot while the overlay
    // lies over it.
    const Vector2 button = ui.WaitFor("buttonConfirm").ScreenRect().Center();
    gameUI.ShowLoading("Sending", true, true);
    ui.TapAt(button);
    EXPECT_EQ(loading.GetNode().Opacity(), 0);

    Hide(1);
    // The overlay was never visible, so there is no minimum time to wait out and the callback has
    // already run.
    EXPECT_THAT(replies, ElementsAre(1));
    ui.Wait(1);
    EXPECT_FALSE(gameUI.RootOverlayUI.IsActive());
    // The message is still open, so the tap on its confirm button did not reach it.
    EXPECT_TRUE(ui.Shows("MessageUI"));
}

TEST_F(Loading, OnceVisibleItStaysForItsMinimumTime)
{
    gameUI.ShowLoading("Connecting", false, true);
    ui.Step();
    Hide(1);
    ui.Wait(0.4);
    EXPECT_EQ(loading.GetNode().Opacity(), 1);
    EXPECT_TRUE(replies.empty());
    ui.Shot("common/loading");
    // The callback comes between 0.4 and 0.8 seconds after the hide, not with the hide itself.
    ui.Wait(0.4);
    EXPECT_THAT(replies, ElementsAre(1));
    EXPECT_FALSE(gameUI.RootOverlayUI.IsActive());
}

TEST_F(Loading, ARequestChainedFromAReplyHasItsOverlay)
{
    gameUI.ShowLoading("First", false, false);
    // The second show is made inside the first hide's callback, so the end of that hide must not
    // take it down.
    gameUI.HideLoading(Owned([this] { gameUI.ShowLoading("Second", true, false); }));
    ui.Wait(2.1);
    EXPECT_EQ(loading.DisplayStatus(), Status::Show);
    EXPECT_EQ(ui.Read("textStatus"), "Second..");
}

TEST_F(Loading, AShowCallsOffAHideButNotItsCallback)
{
    // The hide is interrupted once before its fade has begun and once in the middle of it.
    for (const Status interrupted : {Status::Show, Status::FadingOut}) {
        replies.clear();
        gameUI.ShowLoading("First", false, false);
        Hide(1);
        ui.WaitUntil([&] { return loading.DisplayStatus() == interrupted; }, "the state to interrupt");
        gameUI.ShowLoading("Second", true, true);
        ui.Wait(1);
        EXPECT_THAT(replies, ElementsAre(1));
        EXPECT_TRUE(loading.IsActiveInHierarchy());
        EXPECT_EQ(loading.GetNode().Opacity(), 1);

        // Two hides in a row: both callbacks run, in the order of the calls.
        Hide(2);
        Hide(3);
        ui.Wait(1);
        EXPECT_THAT(replies, ElementsAre(1, 2, 3));
        EXPECT_TRUE(loading.IsHidden());
    }
}

TEST_F(Loading, HidingLeavesAnotherOverlayDialogStanding)
{
    gameUI.ShowOverlayMessageAction("Question", "Go on?", nullptr);
    gameUI.ShowLoading("", true, false);
    gameUI.HideLoading();
    // The question must still be there to be tapped; the overlay root goes inactive only when this
    // dialog closes too.
    ui.Tap("messageActionUI/btnCancel");
    EXPECT_FALSE(gameUI.RootOverlayUI.IsActive());
}

} // namespace
} // namespace velmor
