/*
 * Drives the player's profile page, opened from the home, and checks what it shows, what it
 * refuses and what outlives a restart. A test enters the home, shapes the role in the sandbox
 * through `Edit`, opens the page and then reads or taps its controls. Device services such as
 * notifications and Facebook are scripted through `services`, and have to be set up before the tap
 * that needs them. The email account's test also runs on its own copy of the content folder,
 * because its sign-in comes from a file there.
 */
#include "app/launch/ServerChoice.h"
#include "app/notifications/LocalNotifications.h"
#include "app/sound/SoundScheduler.h"
#include "base/Format.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "data/text/TextData.h"
#include "engine/Widgets.h"
#include "engine/resources/Resources.h"
#include "state/models/ClientModel.h"
#include "support/ScriptedOutside.h"
#include "support/TempFolder.h"
#include "support/ui/Journey.h"

#include <filesystem>

namespace velmor {
namespace {

using testing::HasSubstr;

class ProfileJourney : public Journey {
protected:
    using Journey::Journey;

    void OpenProfile()
    {
        ui.Tap("HomeUI/buttonSystem");
        ui.WaitFor("SystemUI/buttonLogOut");
    }

    // The message may stand over the loading screen, so that has to go before the confirm button
    // is tapped. Waiting for the message to close leaves the page free for the caller's next tap.
    void Dismiss(Text message)
    {
        ui.WaitFor("MessageUI");
        ui.WaitUntilGone("LoadingUI");
        EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(message));
        ui.Tap("MessageUI/buttonConfirm");
        ui.WaitUntilGone("MessageUI");
    }

    bool IsOn(const char* toggle) { return Toggle(ui.WaitFor(toggle)).IsOn(); }
};

TEST_F(ProfileJourney, GloryCountsFromTheTitleHeldTowardsTheNext)
{
    EnterHome();
    OpenProfile();
    EXPECT_EQ(ui.Read("SystemUI/kingdomName"), "Durnhal");
    ui.Shot("home/profile");
    ui.Tap("SystemUI/buttonGloryHelp");
    ui.Tap("buttonConfirm");
    ui.Tap("SystemUI/buttonHelp");
    TapToLeave("GameGuideUI");
    TapToLeave("SystemUI");

    // Glory is shown less what the held title needed, over the distance to the next title. At
    // level 3, 725 reads 225/900 and fills 225 / 900 = 0.25 of the bar, so 500 went to the title
    // held. Level 14 at exactly its own need reads 0 of the span. Level 15 shows the whole sum,
    // shortened, beside a full bar.
    const int before = WarlordTitleInfo::Get(14).NeedGlory, span = WarlordTitleInfo::Get(15).NeedGlory - before;
    const struct {
        int Level;
        int Glory;
        std::string Shown;
        double Bar;
    } cases[] = {{3, 725, "225/900", 0.25}, {14, before, Format("0/{0}", span), 0}, {15, 12'340'000, "12.34M", 1}};
    for (const auto& rank : cases) {
        Edit([&](sandbox::Role& role) {
            role.Level = rank.Level;
            role.Stock[ResourceType::Glory] = rank.Glory;
        });
        OpenProfile();
        EXPECT_EQ(ui.Read("SystemUI/warlordTitle"), WarlordTitleInfo::Get(rank.Level).Name);
        EXPECT_EQ(ui.Read("SystemUI/roleGlory"), rank.Shown);
        EXPECT_DOUBLE_EQ(Slider(ui.Find("SystemUI/expBar")).Value(), rank.Bar);
        TapToLeave("SystemUI");
    }
}

TEST_F(ProfileJourney, SoundAndReminderSettingsOutliveARestart)
{
    services.Notifications().Available = true;
    EnterHome();
    OpenProfile();
    // A tap flips a toggle, and these start switched on. Sound and the upgrade reminder stay
    // untouched, to show after the restart that nothing else was switched off.
    ui.Tap("SystemUI/toggleMusic");
    ui.Tap("SystemUI/toggleNoti");
    ui.Tap("SystemUI/buttonNotiSettings");
    ui.Tap("NotiSettingsUI/toggleResearch");
    TapToLeave("NotiSettingsUI");

    Restart();
    // Set again for the new launch, since switching reminders on is refused while the service is
    // unavailable.
    services.Notifications().Available = true;
    ResumeToHome();
    OpenProfile();
    EXPECT_FALSE(IsOn("toggleMusic"));
    EXPECT_TRUE(IsOn("toggleSound"));
    EXPECT_FALSE(IsOn("toggleNoti"));
    ui.Tap("SystemUI/toggleSound");
    ui.Tap("SystemUI/toggleNoti");
    EXPECT_FALSE(Flow().Sound().SfxOn());
    EXPECT_TRUE(Flow().Notifications().NotiOn());
    ui.Tap("SystemUI/buttonNotiSettings");
    // Switching reminders back on as a whole leaves the single reminder off, as it was before the
    // restart.
    EXPECT_FALSE(IsOn("toggleResearch"));
    EXPECT_TRUE(IsOn("toggleUpgrade"));
}

TEST_F(ProfileJourney, WhatTheDeviceOrTheAccountLacksIsRefusedWithAReason)
{
    SetLanguage(UILanguage::VN);
    EnterHome();
    // Without links the account has no email, which is what the password change below is refused
    // for.
    Edit([](sandbox::Role& role) { role.Links.clear(); });
    OpenProfile();
    ui.Tap("SystemUI/toggleNoti");
    Dismiss(Text::ServiceUnavailable);
    EXPECT_FALSE(IsOn("toggleNoti"));
    ui.Tap("SystemUI/buttonChangePassword");
    Dismiss(Text::PasswordNeedsEmail);
    ui.Shot("home/profile-vi");
}

TEST_F(ProfileJourney, ALinkKeepsItsBadgeUntilItsGiftIsTaken)
{
    using enum sandbox::Role::Link;
    EnterHome();
    Edit([](sandbox::Role& role) { role.Links = {Google}; });
    OpenProfile();
    // A Google link alone leaves the warning and both gift badges standing. Linking Facebook below
    // clears its own badge and the warning, but not the email's badge.
    EXPECT_TRUE(ui.Shows("objRewardEmail") && ui.Shows("objRewardFB") && ui.Shows("objWarningText"));

    services.Facebook().Available = true;
    services.Facebook().Answer = {"id", "token"};
    ui.Tap("SystemUI/buttonLinkFacebook");
    ui.Tap("RegisterFBUI/buttonConfirm");
    ui.WaitUntilGone("RegisterFBUI");
    EXPECT_TRUE(ui.Shows("objRewardEmail"));
    EXPECT_FALSE(ui.Shows("objRewardFB") || ui.Shows("objWarningText"));
}

TEST_F(ProfileJourney, AResetLeadsToANewKingdom)
{
    EnterHome();
    OpenProfile();
    ui.Tap("SystemUI/buttonReset");
    ui.Type("inputConfirm", "RESET");
    ui.Tap("ResetAccountUI/buttonConfirm");
    ui.Tap("ConfirmCash2UI/buttonConfirm");
    WaitForState(GameState::Login);
    EXPECT_FALSE(ui.Shows("SystemUI"));

    ui.Tap("LoginUI/buttonPlay");
    ui.WaitFor("CreateRoleUI");
    // Sent straight through the flow instead of by filling in the form. The 2 picks another
    // kingdom than the first role's, so the name read at the end can't be left over from Durnhal.
    Flow().NET_CreateRole("Grey Falcon", 2, {});
    WaitForState(GameState::Home);
    OpenProfile();
    EXPECT_EQ(ui.Read("SystemUI/kingdomName"), "Eshwyn");
}

/// The built content, with room for an override file that no other test sees.
struct PrivateContent {
    PrivateContent()
    {
        namespace fs = std::filesystem;
        // The canonical path is absolute, so the links made from it resolve from the temporary
        // folder too.
        const fs::path built = fs::canonical(Resources::DefaultShareFolder());
        fs::create_directory(Share.Path("streaming"));
        for (const fs::path& folder : {built, built / "streaming"}) {
            for (const fs::path& entry : fs::directory_iterator(folder)) {
                // `streaming` is a real folder here, made beforehand and filled by the second
                // pass; as a link, files written into it would land in the built content. The
                // override file is left out so that a test can write its own. An entry
                // `streaming/x` of the built folder becomes `streaming/x` in `Share`.
                if (entry.filename() != "streaming" && entry.filename() != ServerChoice::OverrideFile)
                    fs::create_symlink(entry, Share.Path() / entry.lexically_relative(built));
            }
        }
    }

    TempFolder Share;
};

// `PrivateContent` has to stay the first base: bases are built in order, and `Share` must exist
// before its path goes to `ProfileJourney`. It is also destroyed last, after the journey that uses
// the folder.
class EmailAccountJourney : private PrivateContent, public ProfileJourney {
protected:
    EmailAccountJourney() : ProfileJourney(Share.Path()) {}

    void SignInWith(const char* password)
    {
        // The doubled braces are literal ones to `Format`. The password goes in unescaped, so it
        // must hold no quote or backslash.
        Share.Write(Format("streaming/{0}", ServerChoice::OverrideFile),
                    Format(R"({{"IsDisable": true, "Email": "heron@example.org", "Password": "{0}"}})", password));
    }
};

TEST_F(EmailAccountJourney, AfterALogoutTheNewPasswordLeadsBackToTheSameKingdom)
{
    SignInWith("old secret");
    EnterHome();
    OpenProfile();
    ui.Tap("SystemUI/buttonChangePassword");
    ui.Type("oldPass", "old secret");
    ui.Type("newPass", "new secret");
    ui.Type("confirmPass", "new secret");
    ui.Tap("ChangePasswordUI/buttonConfirm");
    Dismiss(Text::PasswordChanged);

    ui.Tap("SystemUI/buttonLogOut");
    WaitForState(GameState::Login);
    EXPECT_FALSE(ui.Shows("SystemUI") || ui.Shows("HomeUI"));

    // The file still holds the old password, so it is rewritten before the restart that signs in
    // with it.
    SignInWith("new secret");
    Restart();
    ui.Tap("LoginUI/buttonPlay");
    ResumeToHome();
    EXPECT_THAT(ui.Read("HomeUI/playerName"), HasSubstr(RoleName));
}

} // namespace
} // namespace velmor
