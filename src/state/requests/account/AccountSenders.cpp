/*
 * Turns account changes, gift codes and tutorial progress into requests for the session's
 * dispatcher, which reports to the caller's callback. The reward operations first ask the
 * GameModel whether the account is already linked. A linked account sends just a flag; otherwise
 * the Facebook and Google ones run a sign-in through IFlow and send the request from its callback,
 * while the email one sends the credentials it was given.
 */
#include "state/requests/account/AccountSenders.h"

#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/Fields.h"
#include "state/requests/IDialogs.h"
#include "state/requests/IFlow.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/account/AccountResponses.h"

namespace velmor {

namespace {

using CheatRequest = RequestOf<Command::Cheat>;
using ChangePasswordRequest = RequestOf<Command::ChangePassword>;
using ResetAccountRequest = RequestOf<Command::ResetAccount>;
using RenameRequest = RequestOf<Command::Rename>;
using GiftCodeApplyRequest = RequestOf<Command::ApplyGiftCode>;
using GetFBRegisterRewardRequest = RequestOf<Command::FacebookReward>;
using GetGGRegisterRewardRequest = RequestOf<Command::GoogleReward>;
using GetEmailRegisterRewardRequest = RequestOf<Command::EmailReward>;
using SaveTutorialStepRequest = RequestOf<Command::SaveTutorialStep>;
using SaveContextTutorialRequest = RequestOf<Command::SaveContextTutorial>;
using GetTutorialRewardRequest = RequestOf<Command::TutorialReward>;

// Field keys shared by the three link reward requests. The enum is unscoped, so its names pass
// directly as the integer keys that FBEncode takes.
enum LinkKey { Account = 0, Secret = 1, AlreadyLinked = 2 };

// Starts the fields of a link reward request with key 2. Callers add credentials under keys 0 and
// 1 only after passing false.
FBEncode LinkFields(bool alreadyLinked)
{
    return FBEncode().addBoolean(AlreadyLinked, alreadyLinked);
}

// Ends a sign-in that gave no account. No request follows to take the overlay down, so it is
// hidden here before the message appears.
void ShowSignInFailure(IDialogs& dialogs, const std::string& message)
{
    dialogs.HideLoading({});
    dialogs.ShowMessage(TextData::getClientText(Text::Notice), message);
}

} // namespace

void AccountSenders::NET_Cheat(const std::string& cheat, Callback<bool> onResponse)
{
    Requests().SendRequest(CheatRequest(Fields(cheat)), onResponse);
}

void AccountSenders::NET_ChangePassword(const std::string& oldPass, const std::string& newPass,
                                        Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(ChangePasswordRequest(Fields(oldPass, newPass)), onResponse);
}

void AccountSenders::NET_ResetAccount(const std::string& confirmText, int costCash, Callback<bool> onResponse,
                                      bool needCheck)
{
    // The cost is used twice: as a field for the server and as the price in the CashCost. With
    // costCash 200, both carry 200. The reply's sync data is dropped, so it does not reach the
    // ClientModel.
    Requests().SendCashRequest(ResetAccountRequest(Fields(confirmText, costCash)),
                               {costCash, Text::ResetAccountTitle, needCheck}, onResponse, SendMode::Loading,
                               ReplySync::Drop);
}

void AccountSenders::NET_ChangeRoleName(const std::string& roleName, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(RenameRequest(Fields(roleName)), onResponse);
}

void AccountSenders::NET_ApplyGiftCode(const std::string& code, Callback<const GiftCodeAppleResponse&> onResponse)
{
    // The code is sent in upper case, so "abc12" and "ABC12" reach the server alike.
    Requests().SendRequestWithLoading(GiftCodeApplyRequest(Fields(Unicode::ToUpper(code))), onResponse);
}

void AccountSenders::NET_UpdatePayment(Callback<bool> onResponse)
{
    onResponse(true);
}

void AccountSenders::NET_GetFacebookReward(Callback<bool> onResponse)
{
    // An account already linked needs no sign-in: the fields hold only AlreadyLinked = true.
    if (Player().Client().GameModel().HasFB()) {
        Requests().SendRequestWithLoading(GetFBRegisterRewardRequest(LinkFields(true)), onResponse);
        return;
    }
    Player().Dialogs().ShowLoading(TextData::getClientText(Text::ConnectingToFacebook), false, true);
    // The sign-in may answer after this method has returned, so onResponse is captured by value. A
    // null account means that the sign-in failed.
    Player().Flow().FacebookLogin(Requests().Owned([this, onResponse](const LinkedAccount* account) {
        if (!account) {
            ShowSignInFailure(Player().Dialogs(), TextData::getClientText(Text::FacebookLoginFailed));
            return;
        }
        auto fields = LinkFields(false).addString(Account, account->UserId).addString(Secret, account->Token);
        Requests().SendRequestWithLoading(GetFBRegisterRewardRequest(std::move(fields)), onResponse);
    }));
}

void AccountSenders::NET_GetGoogleReward(Callback<bool> onResponse)
{
    if (Player().Client().GameModel().HasGG()) {
        Requests().SendRequestWithLoading(GetGGRegisterRewardRequest(LinkFields(true)), onResponse);
        return;
    }
    Player().Dialogs().ShowLoading(TextData::getClientText(Text::SigningIn), false, true);
    Player().Flow().GGSignIn(Requests().Owned([this, onResponse](const LinkedAccount* account) {
        if (!account) {
            ShowSignInFailure(Player().Dialogs(), TextData::getClientText(Text::ConnectionFailed));
            return;
        }
        // Unlike the Facebook request, this one carries the token alone, under key 1, and no user
        // id.
        auto fields = LinkFields(false).addString(Secret, account->Token);
        Requests().SendRequestWithLoading(GetGGRegisterRewardRequest(std::move(fields)), onResponse);
    }));
}

void AccountSenders::NET_GetEmailReward(const std::string& account, const std::string& password,
                                        Callback<bool> onResponse)
{
    const bool linked = Player().Client().GameModel().HasEmail();
    FBEncode fields = LinkFields(linked);
    // For a linked account the given account and password are left out of the request.
    if (!linked)
        fields.addString(Account, account).addString(Secret, password);
    Requests().SendRequestWithLoading(GetEmailRegisterRewardRequest(std::move(fields)), onResponse);
}

void AccountSenders::NET_SaveTutorialStep(int step, Callback<bool> onResponse)
{
    Requests().SendRequest(SaveTutorialStepRequest(Fields(step)), onResponse);
}

void AccountSenders::NET_SaveContextTutorial(int tutorial, int step, bool loading, Callback<bool> onResponse)
{
    // The caller decides whether the overlay blocks input while the step is being saved.
    Requests().Send(SaveContextTutorialRequest(Fields(tutorial, step)), onResponse,
                    loading ? SendMode::Loading : SendMode::Plain);
}

void AccountSenders::NET_GetTutorialReward(bool passed, int status, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(GetTutorialRewardRequest(Fields(passed, status)), onResponse);
}

} // namespace velmor
