/*
 * Carries out what a player can do with the account: log out, change the password, share, reset
 * and link. Actions with a precondition check it first and show a notice when it fails. The others
 * go on to a dialog, whose input is sent through GameFlow and whose answer returns as a success
 * flag. A successful reset ends in LogOut, so both leave the session the same way.
 */
#include "app/account/AccountActions.h"

#include "app/GameFlow.h"
#include "app/account/ChangePasswordUI.h"
#include "app/account/Notice.h"
#include "app/account/RegisterFBUI.h"
#include "app/account/ResetAccountUI.h"
#include "app/signin/FacebookAccount.h"
#include "app/signin/GoogleAccount.h"
#include "app/states/GameStates.h"
#include "state/models/ClientModel.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor::AccountActions {

namespace {

using LinkSender = void (AccountSenders::*)(Callback<bool>);

// Only an account that is neither linked nor able to sign in is refused. A linked one still gets
// its dialog on a device without sign-in, with isLinked telling it so.
void OfferLink(const char* path, bool isLinked, bool canSignIn, LinkSender send, Callback<> onRewarded)
{
    if (!isLinked && !canSignIn)
        return ShowNotice(Text::ServiceUnavailable);

    const auto fill = [=](RegisterFBUI& dialog) {
        // Owned by the dialog because it captures it by reference, and the answer may come after
        // the dialog is gone. A failure returns early and leaves the dialog open for another try.
        const Callback<bool> onResponse = dialog.Owned([&dialog, onRewarded](bool success) {
            if (!success)
                return;
            dialog.Close();
            onRewarded();
        });
        dialog.Show(dialog.Owned([send, onResponse] { (GameFlow::Instance().*send)(onResponse); }), isLinked);
    };
    OpenDialog<RegisterFBUI>(path, GameUI::Instance().Owned(fill));
}

} // namespace

void LogOut()
{
    // Passed as OnStepOut instead of being run here, so the player is forgotten during the change
    // of state. Relogin does not change the state itself.
    const auto forgetPlayer = [] {
        GameUI::Instance().ForgetPlayer();
        GameFlow::Instance().Relogin();
    };
    GameFlow::Instance().States().ShowGameState(GameState::Login, {.OnStepOut = forgetPlayer});
}

void ChangePassword()
{
    if (!GameFlow::Instance().Client().GameModel().HasEmail())
        return ShowNotice(Text::PasswordNeedsEmail);

    OpenDialog<ChangePasswordUI>("UI/ChangePasswordUI", [](ChangePasswordUI& dialog) {
        const Callback<bool> onResponse = dialog.Owned([&dialog](bool success) {
            if (!success)
                return;
            dialog.Release();
            ShowNotice(Text::PasswordChanged, Text::ChangePasswordTitle);
        });
        // Sending leaves the dialog open; only a successful answer releases it and shows the
        // notice.
        dialog.Show(dialog.Owned([onResponse](const std::string& oldPass, const std::string& newPass) {
            GameFlow::Instance().NET_ChangePassword(oldPass, newPass, onResponse);
        }));
    });
}

void ShareOnFacebook()
{
    if (!GameFlow::Instance().Facebook().IsSupported())
        return ShowNotice(Text::ServiceUnavailable);

    GameFlow::Instance().Facebook().FacebookShareReward([](bool shared) {
        ShowNotice(shared ? Text::ShareSucceeded : Text::ShareFailed, Text::ShareTitle);
        if (!shared)
            GameFlow::Instance().Facebook().FacebookLogOut();
    });
}

void ResetAccount()
{
    OpenDialog<ResetAccountUI>("UI/ResetAccountUI", [](ResetAccountUI& dialog) {
        dialog.Show([](const std::string& typed, int price) {
            // This answer touches no dialog, so it needs no owner and logs out even if the dialog
            // has closed meanwhile.
            GameFlow::Instance().NET_ResetAccount(typed, price, [](bool success) {
                if (success)
                    LogOut();
            });
        });
    });
}

void LinkGoogle(Callback<> onRewarded)
{
    GameFlow& flow = GameFlow::Instance();
    // Google has its own layout but shares the RegisterFBUI class with Facebook, as only the path,
    // the checks and the sender differ.
    OfferLink("UI/RegisterGGUI", flow.Client().GameModel().HasGG(), flow.Google().IsSupported(),
              &AccountSenders::NET_GetGoogleReward, onRewarded);
}

void LinkFacebook(Callback<> onRewarded)
{
    GameFlow& flow = GameFlow::Instance();
    OfferLink("UI/RegisterFBUI", flow.Client().GameModel().HasFB(), flow.Facebook().IsSupported(),
              &AccountSenders::NET_GetFacebookReward, onRewarded);
}

} // namespace velmor::AccountActions
