/*
 * Plays the account dialogs against the sandbox server: linking an email, changing the password,
 * renaming, resetting and linking Facebook. Each test enters the home, opens a dialog and works it
 * through the ui driver by control path. Refusals are read from MessageUI and tapped away, after
 * which the same dialog is used again. Counts of the commands the server received show which input
 * was stopped before it was sent.
 */
#include "app/account/AccountActions.h"
#include "app/account/ChangeNameUI.h"
#include "app/account/RegisterAccountUI.h"
#include "data/text/TextData.h"
#include "state/models/ClientModel.h"
#include "support/ScriptedOutside.h"
#include "support/ui/Journey.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {
namespace {

class AccountJourney : public Journey {
protected:
    // Waits for the loading to end as well as for the message, so that the tap on the button is
    // not made under LoadingUI.
    void Dismiss(Text message)
    {
        ui.WaitFor("MessageUI");
        ui.WaitUntilGone("LoadingUI");
        EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(message));
        ui.Tap("MessageUI/buttonConfirm");
    }

    // Needs ChangePasswordUI to be open. A refused attempt leaves it open, so calls can follow
    // each other once the message is dismissed.
    void TypePasswords(const char* current, const char* fresh, const char* repeated)
    {
        ui.Type("oldPass", current);
        ui.Type("newPass", fresh);
        ui.Type("confirmPass", repeated);
        ui.Tap("ChangePasswordUI/buttonConfirm");
    }
};

TEST_F(AccountJourney, APasswordCanBeChangedOnceTheAccountHasAnEmail)
{
    EnterHome();
    // Without links the account has no email, which is what the first attempt must be refused for.
    Edit([](sandbox::Role& role) { role.Links.clear(); });
    AccountActions::ChangePassword();
    Dismiss(Text::PasswordNeedsEmail);

    // The dialog closes only from the reply's callback, so its disappearance below shows that the
    // server has answered.
    OpenDialog<RegisterAccountUI>("UI/RegisterAccountUI", [](RegisterAccountUI& dialog) {
        dialog.Show(dialog.Owned([&dialog](const std::string& account, const std::string& password) {
            GameFlow::Instance().NET_GetEmailReward(account, password,
                                                    dialog.Owned([&dialog](bool) { dialog.Close(); }));
        }));
    });
    ui.Tap("RegisterAccountUI/buttonCreate");
    Dismiss(Text::AccountEmpty);
    ui.Type("createAcc", "heron@example.org");
    ui.Type("createPass", "old");
    ui.Type("createPass2", "old");
    ui.Shot("account/email");
    ui.Tap("RegisterAccountUI/buttonCreate");
    ui.WaitUntilGone("RegisterAccountUI");

    AccountActions::ChangePassword();
    TypePasswords("old", "new", "other");
    Dismiss(Text::PasswordsDiffer);
    ui.Shot("account/password");
    TypePasswords("wrong", "new", "new");
    ui.Tap("MessageUI/buttonConfirm");
    TypePasswords("old", "new", "new");
    Dismiss(Text::PasswordChanged);
    EXPECT_FALSE(ui.Shows("ChangePasswordUI"));
    // Three attempts were made, but the one whose new passwords differ was refused without a
    // request. The wrong and the right current password make the two.
    EXPECT_EQ(server.Received(Command::ChangePassword).size(), 2u);
}

TEST_F(AccountJourney, OnlyAUsableNameReachesTheServer)
{
    EnterHome();
    OpenDialog<ChangeNameUI>("UI/ChangeNameUI", [](ChangeNameUI& dialog) {
        dialog.Show([](const std::string& name) { GameFlow::Instance().NET_ChangeRoleName(name, {}); });
    });
    ui.WaitFor("ChangeNameUI/inputName");
    ui.Shot("account/rename");
    // Two characters are too few and sixteen too many. Three chess symbols are refused with the
    // same reason as an empty name.
    const std::pair<const char*, Text> refused[] = {{"", Text::RoleNameEmpty},
                                                    {"Al", Text::RoleNameLength},
                                                    {"Sixteen letters!", Text::RoleNameLength},
                                                    {"\u2655\u2656\u2657", Text::RoleNameEmpty},
                                                    {"admin", Text::RoleNameRefused}};
    for (const auto& [name, reason] : refused) {
        ui.Type("inputName", name);
        ui.Tap("ChangeNameUI/buttonConfirm");
        Dismiss(reason);
    }
    ui.Type("inputName", "Grey Falcon");
    ui.Tap("ChangeNameUI/buttonConfirm");
    ui.WaitUntil([&] { return Client().IndexModel().RoleId() == "Grey Falcon"; }, "the new name");
    // The five refused names sent nothing, so the one command is that of the accepted name.
    EXPECT_EQ(server.Received(Command::Rename).size(), 1u);
}

TEST_F(AccountJourney, AResetEndsAtTheLoginAndTheNextOneChoosesAKingdomAgain)
{
    EnterHome();
    AccountActions::ResetAccount();
    ui.Type("inputConfirm", "RESET");
    ui.Shot("account/reset");
    ui.Tap("ResetAccountUI/buttonConfirm");
    ui.Tap("ConfirmCash2UI/buttonConfirm");
    WaitForState(GameState::Login);
    EXPECT_FALSE(ui.Shows("ResetAccountUI"));
    ui.Tap("LoginUI/buttonPlay");
    // A player who still had a role would meet RoleLoadUI here instead.
    ui.WaitFor("CreateRoleUI");
}

TEST_F(AccountJourney, AFailedSignInKeepsTheLinkDialogAndAFailedShareLogsOut)
{
    SetLanguage(UILanguage::VN);
    EnterHome();
    bool rewarded = false;
    AccountActions::LinkFacebook(Owned([&] { rewarded = true; }));
    // Facebook is not available yet, so this attempt fails. The dialog must survive it, because
    // the next confirm is tapped without opening it again.
    ui.Tap("RegisterFBUI/buttonConfirm");
    Dismiss(Text::FacebookLoginFailed);
    ui.Shot("account/link-vi");

    services.Facebook().Available = true;
    services.Facebook().Answer = {"id", "token"};
    ui.Tap("RegisterFBUI/buttonConfirm");
    ui.WaitUntilGone("RegisterFBUI");
    EXPECT_TRUE(rewarded && Client().GameModel().HasFB());

    AccountActions::ShareOnFacebook();
    Dismiss(Text::ShareFailed);
    // A failed share must leave no Facebook token behind.
    EXPECT_FALSE(services.Facebook().Token);
}

} // namespace
} // namespace velmor
