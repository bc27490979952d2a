/*
 * Checks what a session keeps between runs by building a new session over the same preferences and
 * protected store for each step, so a value read by the next one must have gone through one of
 * those stores.
 */
#include "framework/net/Session.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

struct SessionTest : testing::Test {
    Session NextRun() { return {preferences, secrets}; }

    Preferences preferences;
    ProtectedStore secrets;
};

TEST_F(SessionTest, TheTokenStoresTheAccountAndIsForgottenAlone)
{
    Session session = NextRun();
    EXPECT_EQ(session.Status, Session::STATUS_INVALID);
    session.SetUserId("42");
    session.SetEmail("ada@example.org");
    // User ID and email alone are not stored: until a token is set, the next session reads an
    // empty user ID.
    EXPECT_EQ(NextRun().UserId(), "");

    session.SetValue("token");
    EXPECT_FALSE(preferences.HasKey("Session"));
    EXPECT_EQ(NextRun().Value(), "token");
    EXPECT_EQ(NextRun().Status, Session::STATUS_UNIDENTIFIED);

    NextRun().SetValue("renewed");
    NextRun().Invalidate();
    EXPECT_EQ(NextRun().Status, Session::STATUS_INVALID);
    EXPECT_EQ(NextRun().UserId(), "42");
    EXPECT_EQ(NextRun().Email(), "ada@example.org");
}

TEST_F(SessionTest, ATokenInThePreferencesMovesToTheProtectedStore)
{
    preferences.SetString("Session", "old");
    EXPECT_EQ(NextRun().Value(), "old");
    EXPECT_EQ(secrets.GetString("Session"), "old");
    EXPECT_FALSE(preferences.HasKey("Session"));
}

} // namespace
} // namespace velmor
