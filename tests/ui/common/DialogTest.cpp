/*
 * Drives the common dialogs through taps, key presses and simulated time, and checks what stays on
 * screen and which callbacks ran. Callbacks append a word to a shared event list, so its order
 * shows who was answered first and its length shows whether anything ran twice. A sample dialog
 * with no code of its own exercises the behaviour inherited from DialogController, and a weak
 * handle to it tells when it is gone. Frames advance only when a test steps, waits or acts, so
 * each check depends on the steps before it.
 */
#include "base/Format.h"
#include "data/VelmorSettings.h"
#include "data/ids/ResourceType.h"
#include "state/models/ClientModel.h"
#include "support/ui/CommonUi.h"
#include "ui_common/UIHelper.h"
#include "ui_common/dialogs/ConfirmCashUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/MessageUI.h"
#include "ui_common/dialogs/OpenDialog.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SampleDialogUI : public DialogController {};
VELMOR_CONTROLLER(SampleDialogUI);

class Dialogs : public CommonUi {
protected:
    void OpenSample()
    {
        // Both animations are needed: the slide is measured on the way in, and the way out leaves
        // a closing dialog alive for some frames.
        VelmorSettings::Instance().DialogShowAnim = true;
        VelmorSettings::Instance().DialogHideAnim = true;
        OpenDialog<SampleDialogUI>("UI/SampleDialogUI", Owned([this](SampleDialogUI& dialog) { sample = dialog; }),
                                   Records("closed"));
        ui.Step();
    }

    // The word is captured by value because the callback runs long after this call has returned.
    Callback<> Records(std::string event)
    {
        return Owned([this, event] { events.push_back(event); });
    }

    float SampleHeight() { return sample->GetNode().FindNode("rootAnim").Offset().y; }

    // Becomes empty once the dialog is destroyed, so its truth value doubles as the test for
    // "still open".
    Weak<SampleDialogUI> sample;
    std::vector<std::string> events;
};

TEST_F(Dialogs, SlidesInAndOutAndClosesOnlyOnce)
{
    OpenSample();
    EXPECT_EQ(SampleHeight(), 720);
    ui.Wait(0.5);
    EXPECT_EQ(SampleHeight(), 0);
    ui.Shot("common/dialog");

    ui.Tap("SampleDialogUI/buttonClose");
    // Asks again on each frame of the closing animation. The loop ends as soon as the dialog is
    // gone, and the 15 frames keep a stuck one from hanging the test.
    for (int frame = 0; frame < 15 && sample; ++frame) {
        sample->Close();
        ui.Step();
    }
    EXPECT_FALSE(sample);
    EXPECT_THAT(events, ElementsAre("closed"));
    // Closing twice could also hand the background back twice, so the pool must hold exactly one.
    EXPECT_EQ(gameUI.PooledBackgroundCount(), 1);
}

TEST_F(Dialogs, NothingOpensForAnOpenerThatHasGone)
{
    // The temporary Owner dies at the end of this statement, before the step in which the dialog
    // would appear.
    OpenDialog<SampleDialogUI>("UI/SampleDialogUI", Owner().Owned([](SampleDialogUI&) {}));
    ui.Step();
    EXPECT_TRUE(gameUI.ActiveControllers().empty());
}

TEST_F(Dialogs, AnOverlayQuestionThatIsReleasedGoesAndCanBeAskedAgain)
{
    // The second round fails if releasing the first question leaves the overlay root unable to
    // show another.
    for (int twice = 0; twice < 2; ++twice) {
        gameUI.ShowOverlayMessageAction("Title", "Go on?", [](MessageActionUI& dialog, int) { dialog.Release(); })
            .SetNameActions({"Yes"});
        ui.Tap("'Yes'");
        EXPECT_FALSE(gameUI.RootOverlayUI.IsActive());
    }
}

TEST_F(Dialogs, TheBackKeyClosesOnlyTheTopOne)
{
    gameUI.ShowMessage("Lower", "One");
    ui.Step();
    gameUI.ShowInfo("Upper", "Two");
    ui.Step();
    // Older than both, so it has its turn first and uncovers them within the frame.
    gameUI.ShowServerError("Error", "Three", Records("error"));
    gameUI.ShowNetError("Error", 1, "", Records("network"));

    // Four dialogs are open, and each press may take one: first the network error, then the server
    // error, "Two", and "One" last.
    ui.PressBack();
    EXPECT_THAT(events, ElementsAre("network"));
    ui.PressBack();
    EXPECT_THAT(events, ElementsAre("network", "error"));
    EXPECT_TRUE(ui.ShowsText("Two"));
    ui.PressBack();
    EXPECT_FALSE(ui.ShowsText("Two"));
    EXPECT_TRUE(ui.ShowsText("One"));
}

TEST_F(Dialogs, TheBackKeyWaitsForLoadingALockAndTheTutorial)
{
    OpenSample();
    // Half a second is enough for the closing animation, as the last check of this test shows, so
    // a dialog alive after it really ignored the key.
    const auto survivesBackKey = [&] {
        ui.PressBack();
        ui.Wait(0.5);
        return static_cast<bool>(sample);
    };

    gameUI.ShowLoading("", false, false);
    EXPECT_TRUE(survivesBackKey());
    gameUI.HideLoading();
    ui.Wait(1);

    sample->GetNode().Get<DialogAnim>().SetClose(true);
    EXPECT_TRUE(survivesBackKey());
    sample->GetNode().Get<DialogAnim>().SetClose(false);

    player.IsRoleLoaded = true;
    EXPECT_TRUE(survivesBackKey());
    player.IsRoleLoaded = false;

    // With all three conditions undone the same key press closes the dialog, so the earlier
    // results were due to them and not to a dead key.
    EXPECT_FALSE(survivesBackKey());
}

TEST_F(Dialogs, TheExitPromptTakesOnlyAKeyThatNoDialogWanted)
{
    // Polls for the exit prompt once a frame, next to the dialogs that listen for the same key.
    // Being a local, it is destroyed before the fixture it runs against.
    struct Poller : RoutineOwner {
        Routine Run()
        {
            for (;; co_await NextFrame())
                GameUI::Instance().CheckShowExitGame();
        }
    } poller;
    poller.StartRoutine(poller.Run());

    gameUI.ShowMessage("Notice", "Text");
    ui.Step();
    // The presses in turn close the message, open the prompt, close the prompt and open it again
    // for the tap that quits.
    ui.PressBack();
    EXPECT_FALSE(ui.Shows("exitGameUI"));
    ui.PressBack();
    ui.Shot("common/exit");
    ui.PressBack();
    EXPECT_FALSE(gameUI.RootOverlayUI.IsActive());
    ui.PressBack();
    ui.Tap("exitGameUI/firstAction");
    EXPECT_TRUE(ui.GetScene().IsQuitting());
}

TEST_F(Dialogs, ANetworkErrorExplainsItsCodeAndGivesInputBack)
{
    // Codes 1 to 3 have an explanation of their own, while code 4 shows the text passed by the
    // caller.
    const std::pair<int, std::string> cases[] = {
        {1, "cannot be reached"}, {2, "was lost"}, {3, "was lost"}, {4, "Send time out!"}};
    for (const auto& [code, expected] : cases) {
        // Input is off before each error, so the confirm button can answer only if showing the
        // error turns it on again.
        gameUI.SetActiveInteraction(false);
        gameUI.ShowNetError("Network error", code, "Send time out!", Records("retry"));
        EXPECT_THAT(ui.Read("netErrorUI/textMessage"), HasSubstr(expected));
        if (code == 1)
            ui.Shot("common/net-error");
        ui.Tap("netErrorUI/buttonConfirm");
    }
    EXPECT_EQ(events.size(), 4u);
    EXPECT_FALSE(gameUI.RootOverlayUI.IsActive());
}

TEST_F(Dialogs, EveryServerErrorIsShownAndAnswered)
{
    // Both errors are raised before either is answered, so the second has to wait its turn and not
    // replace the first.
    gameUI.ShowServerError("Error", "First", Records("first"));
    gameUI.ShowServerError("Error", "Second", Records("second"));
    for (const char* expected : {"First", "Second"}) {
        EXPECT_EQ(ui.Read("serverErrorUI/textMessage"), expected);
        ui.Tap("serverErrorUI/buttonConfirm");
    }
    EXPECT_THAT(events, ElementsAre("first", "second"));
    EXPECT_FALSE(gameUI.RootOverlayUI.IsActive());
}

TEST_F(Dialogs, AMessageThatItsOwnerKeepsOpenStaysInPlace)
{
    VelmorSettings::Instance().DialogHideAnim = true;
    gameUI.ShowMessage("Update", "Get the new version.", Owned([this](MessageUI&) { events.push_back("store"); }));
    // With a callback the button leaves closing to the owner, so three taps on the same message
    // give three events.
    for (int tap = 0; tap < 3; ++tap)
        ui.Tap("buttonConfirm");
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Dialogs, ALongMessageScrollsAndKeepsItsButtonOnScreen)
{
    std::string rules;
    for (int rule = 1; rule <= 30; ++rule)
        rules += Format("<b>{0}.</b> A castle that falls to a siege pays a tenth of its gold to the victor.\n", rule);
    gameUI.ShowInfo("Rules of the siege", rules, TextAlignment::Left, 900);
    ui.WaitFor("InfoUI");
    ui.Shot("common/info");
    ui.Tap("buttonConfirm");
    EXPECT_FALSE(ui.Shows("InfoUI"));
}

TEST_F(Dialogs, ACountdownRunsOutAndLeavesTheMessage)
{
    // 3661 seconds are one hour, one minute and one second. The timer still reads zero at the
    // deadline and disappears a second later, without the message.
    gameUI.ShowMessageTimer("Maintenance", "The gates open again in", player.Client().ServerNow() + 3661);
    ui.Step();
    EXPECT_EQ(ui.Read("textTimer"), "1:01:01");
    ui.Shot("common/timer");
    ui.Skip(3661);
    EXPECT_EQ(ui.Read("textTimer"), "0:00:00");
    ui.Skip(1);
    EXPECT_FALSE(ui.Shows("textTimer"));
    EXPECT_TRUE(ui.Shows("MessageTimerUI"));
}

TEST_F(Dialogs, AnActionReportsItsIndexAndCancelReleases)
{
    gameUI.ShowMessageAction2(
        "Link account", "This account has a kingdom already. Which one do you want to keep?",
        [](MessageActionUI& dialog) {
            dialog.SetNameActions({"Keep this", "Load the other"});
        },
        Owned([this](MessageActionUI&, int index) { events.push_back(ToString(index)); }));
    // The button texts appear in capitals, whatever case they were given in. Neither tap closes
    // the dialog, so the second name reports 1, the first reports 0, and cancel ends it.
    ui.Tap("'LOAD THE OTHER'");
    ui.Tap("'KEEP THIS'");
    ui.Shot("common/action");
    ui.Tap("btnCancel");
    EXPECT_THAT(events, ElementsAre("1", "0"));
    EXPECT_TRUE(gameUI.ActiveControllers().empty());
}

TEST_F(Dialogs, AConfirmationShowsItsPriceOrThatItIsFree)
{
    // A price of zero swaps the price group for the free mark. The callback must release the
    // dialog, or it would still be there for the next part.
    gameUI.ShowConfirmCash("Rename", "Change your name?", 0, nullptr, [](ConfirmCashUI& dialog) { dialog.Release(); });
    ui.WaitFor("objFree");
    EXPECT_FALSE(ui.Shows("priceGroup"));
    ui.Tap("buttonConfirm");

    // The balance of 11,999 is one short of the price, which turns the price red.
    gameUI.ShowConfirmCashCost("Vote", "Back this champion?", ResourceType::Gold, 12000, 11999, nullptr, nullptr);
    const Node dialog = ui.WaitFor("ConfirmCashUI");
    EXPECT_FALSE(ui.Shows("objFree"));
    EXPECT_EQ(Label(dialog.FindNode("textCash")).GetText(), "<color=#FF0000FF>12,000</color>");
    ui.Shot("common/confirm-cost");
}

TEST_F(Dialogs, TheCashQuestionForgetsItsToggleAndFollowsTheLanguage)
{
    // Confirming passes on the state of the toggle and cancelling calls nothing, so three
    // questions leave two events. The second event is "ask" because the toggle starts cleared each
    // time.
    const auto ask = [&] {
        gameUI.ShowConfirmCash2("Finish now", "Spend diamonds to finish this upgrade at once?", 25,
                                Owned([this](bool noAskAgain) { events.push_back(noAskAgain ? "never" : "ask"); }));
    };
    ask();
    ui.Tap("toggleNoAskAgain");
    ui.Tap("buttonConfirm");
    ask();
    ui.Tap("buttonCancel");
    ask();
    // The language changes while the question is open, and the button is then found by its new
    // text.
    Locale::SetLanguageId(static_cast<int>(UILanguage::VN));
    ui.Step();
    ui.Shot("common/confirm-cash-vi");
    ui.Tap("'Xác nhận'");
    EXPECT_THAT(events, ElementsAre("never", "ask"));
    EXPECT_TRUE(gameUI.ActiveControllers().empty());
}

TEST_F(Dialogs, AShortBalanceNamesWhatIsMissing)
{
    // A balance equal to the price is enough; one less opens the message.
    EXPECT_TRUE(UIHelper::CheckRequireGold(10, 10));
    ui.Step();
    EXPECT_FALSE(ui.Shows("MessageUI"));
    EXPECT_FALSE(UIHelper::CheckRequireCash(10, 9));
    ui.Step();
    EXPECT_EQ(ui.Read("textMessage"), "Not enough Diamonds.");
    ui.Shot("common/message");
}

} // namespace
} // namespace velmor
