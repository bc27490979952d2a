/*
 * Tests the sign-in and analytics classes against scripted services that record what they were
 * asked. Facebook and Google results go through `Record` into one list, where a null account reads
 * as failed. Answers may wait until the services settle, so where a test calls `Settle` is part of
 * what it checks.
 */
#include "app/analytics/AnalyticsManager.h"
#include "app/signin/AppleAccount.h"
#include "app/signin/FacebookAccount.h"
#include "app/signin/GoogleAccount.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "state/requests/IFlow.h"
#include "support/ScriptedOutside.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

class Outside : public testing::Test, public Owner {
protected:
    Callback<const LinkedAccount*> Record()
    {
        return Owned([this](const LinkedAccount* account) { heard.push_back(account ? account->Token : "failed"); });
    }

    TestServices services;
    std::vector<std::string> heard;
};

TEST_F(Outside, FacebookAsksThePlayerOnlyForWhatItLacks)
{
    ScriptedFacebook& service = services.Facebook();
    FacebookAccount facebook(service);
    // The service is not available yet, which must give a failure and no login.
    facebook.FacebookLogin(Record());
    services.Settle();

    service.Available = true;
    service.Answer = {"id", "token", {"public_profile"}};
    facebook.FacebookLogin(Record());
    services.Settle();
    // Without a `Settle`, since the token at hand is enough: no second login is made for the same
    // permission.
    facebook.FacebookLogin(Record());
    EXPECT_THAT(heard, ElementsAre("failed", "token", "token"));

    facebook.FacebookLogin(Record(), "publish_actions");
    EXPECT_THAT(service.Logins, ElementsAre(Pair(IFacebook::Access::Read, ElementsAre("public_profile")),
                                            Pair(IFacebook::Access::Publish, ElementsAre("publish_actions"))));
}

TEST_F(Outside, GoogleKeepsItsFirstConfigurationAndSignsOutOnlyWhoIsSignedIn)
{
    ScriptedGoogleSignIn& service = services.Google();
    GoogleAccount google(service);
    google.GGInit("first");
    google.GGInit("second");
    // Signing out follows both attempts, but the cancelled one has left nobody signed in, so one
    // sign-out is counted.
    for (const auto outcome : {SignInResult::Outcome::Cancelled, SignInResult::Outcome::Success}) {
        service.Answer = {outcome, "id", "token"};
        google.GGSignIn(Record());
        services.Settle();
        google.GGSignOut();
    }
    EXPECT_THAT(heard, ElementsAre("failed", "token"));
    EXPECT_EQ(service.SignIns.at(1).WebClientId, "first");
    EXPECT_EQ(service.SignOuts, 1);
}

TEST_F(Outside, TheAppleTokenIsKeptOnlyInTheProtectedStore)
{
    services.Apple().Supported = true;
    services.Apple().Answer = {SignInResult::Outcome::Success, "id", "token"};
    AppleAccount apple(*services);
    apple.AppleSignIn({}, {});
    services.Settle();
    EXPECT_EQ(services->Preferences().GetString("AppleUserId"), "id");
    EXPECT_EQ(services->ProtectedStore().GetString("AppleToken"), "token");
    EXPECT_FALSE(services->Preferences().HasKey("AppleToken"));

    // Revoking removes the stored id at once; the token is checked after the sign-out.
    services.Apple().Revoke("withdrawn");
    EXPECT_FALSE(services->Preferences().HasKey("AppleUserId"));
    apple.AppleSignOut();
    EXPECT_FALSE(services->ProtectedStore().HasKey("AppleToken"));
}

TEST_F(Outside, AnalyticsWaitsForItsServiceAndAttributionHearsOnlyEventsForAll)
{
    services.Analytics().Available = true;
    AnalyticsManager analytics(services->Outside());
    analytics.SetUserId("me");
    analytics.TrackSceneName("home", "HomeUI");
    analytics.TrackEvent("first");
    // The last argument sends this event to attribution too, which gets the number 12 as text.
    analytics.TrackEventWithParameters("second", {{"level", std::int64_t{12}}}, true);
    EXPECT_THAT(services.Analytics().Events, IsEmpty());
    EXPECT_THAT(services.Attribution().Events, ElementsAre(Pair("second", ElementsAre(Pair("level", "12")))));

    services.Settle();
    // The events held back come in the order they were made, but the screen, tracked before them,
    // comes last.
    EXPECT_THAT(services.Analytics().Events, ElementsAre(Key("first"), Key("second"), Key("screen_view")));
    EXPECT_EQ(services.Analytics().UserId, "me");
}

} // namespace
} // namespace velmor
