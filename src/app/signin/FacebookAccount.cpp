/*
 * Logs in to Facebook, starting the SDK first where needed, and builds the share post and the
 * purchase report on top of it. FacebookLogin answers from the present token if that grants the
 * permission, and otherwise goes through fbLogin; both end in ReportAccount. No login state is
 * kept here: the SDK's token is read anew each time.
 */
#include "app/signin/FacebookAccount.h"

#include "data/VelmorSettings.h"
#include "data/text/TextData.h"
#include "engine/core/Log.h"
#include "engine/device/SignIn.h"
#include "state/requests/IFlow.h"

#include <algorithm>

namespace velmor {

namespace {

constexpr auto PublishPermission = "publish_actions";
constexpr auto ProfilePermission = "public_profile";

bool Grants(const FacebookAccessToken& token, const std::string& permission)
{
    // An empty permission is met by whatever token there is. A token with just "public_profile"
    // passes for "" but not for "email".
    return permission.empty() || std::ranges::count(token.Permissions, permission) > 0;
}

IFacebook::Form SharePost()
{
    return {
        {"link", VelmorSettings::Instance().SharePageURL},
        {"caption", TextData::getClientText(Text::ShareCaption)},
        {"name", TextData::getClientText(Text::ShareName)},
        {"description", TextData::getClientText(Text::ShareDescription)},
        {"picture", VelmorSettings::Instance().SharePictureURL},
    };
}

} // namespace

bool FacebookAccount::IsSupported() const
{
    return facebook.IsSupported();
}

void FacebookAccount::FacebookInit()
{
    if (facebook.IsInitialized()) {
        facebook.ActivateApp();
        return;
    }
    // The callback carries no result, so success is read from IsInitialized() once more.
    Initialize(Owned([this] {
        if (facebook.IsInitialized())
            facebook.ActivateApp();
        else
            Log::Info("Failed to Initialize the Facebook SDK");
    }));
}

void FacebookAccount::Initialize(Callback<> onDone)
{
    facebook.Initialize(onDone,
                        [](bool shown) { Log::Info(Format("Is game showing? {0}", shown ? "True" : "False")); });
}

void FacebookAccount::FacebookLogin(OnLogin loginCallback, const std::string& permission)
{
    if (!facebook.IsInitialized()) {
        // Calls FacebookLogin again only after IsInitialized() has turned true, so the second pass
        // skips this branch and cannot loop. The permission is captured as a copy because the
        // parameter is a reference.
        Initialize(Owned([this, loginCallback, permission] {
            if (facebook.IsInitialized())
                FacebookLogin(loginCallback, permission);
            else
                loginCallback(nullptr);
        }));
        return;
    }
    if (const auto token = facebook.AccessToken(); token && Grants(*token, permission))
        ReportAccount(loginCallback);
    else
        fbLogin(loginCallback, permission);
}

void FacebookAccount::fbLogin(OnLogin loginCallback, const std::string& permission)
{
    const Callback<> onDone = Owned([this, loginCallback] {
        if (facebook.AccessToken())
            facebook.ActivateApp();
        ReportAccount(loginCallback);
    });
    // The publish permission is requested alone and with its own kind of access; the others are
    // read permissions that go along with the profile. So "" asks for {public_profile} and "email"
    // for {public_profile, email}.
    if (permission == PublishPermission)
        facebook.LogIn(IFacebook::Access::Publish, {permission}, onDone);
    else if (permission.empty())
        facebook.LogIn(IFacebook::Access::Read, {ProfilePermission}, onDone);
    else
        facebook.LogIn(IFacebook::Access::Read, {ProfilePermission, permission}, onDone);
}

void FacebookAccount::ReportAccount(const OnLogin& loginCallback) const
{
    if (const auto token = facebook.AccessToken()) {
        // The account lives on the stack, so the pointer is good only during the callback; a
        // receiver that needs it longer must copy it.
        const LinkedAccount account{token->UserId, token->Token};
        loginCallback(&account);
    } else {
        loginCallback(nullptr);
    }
}

void FacebookAccount::FacebookLogOut()
{
    if (facebook.AccessToken())
        facebook.LogOut();
}

void FacebookAccount::LogPurchase(float amount, const std::string& currency)
{
    facebook.LogPurchase(amount, currency);
}

void FacebookAccount::FacebookShareReward(Callback<bool> onDone)
{
    // No permission is named, so a user with a token is not asked to log in again. The answer is
    // true only when the post itself returns without an error text.
    FacebookLogin(Owned([this, onDone](const LinkedAccount* account) {
        if (account)
            facebook.Post("me/feed", SharePost(), Owned([onDone](const std::string& error) { onDone(error.empty()); }));
        else
            onDone(false);
    }));
}

} // namespace velmor
