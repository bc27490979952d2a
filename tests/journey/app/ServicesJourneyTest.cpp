/*
 * Tests what the client does with the services around the game: intro, guide, store, reminders,
 * notices, back key and log. A test usually puts a scripted service into the state it needs,
 * brings the client to home or login, acts through the screens or the service's listener, and then
 * reads both the screens and what the service recorded. Service states that matter at start-up are
 * set before the client enters home, and where a test restarts and still needs them, they are set
 * again.
 */
#include "app/account/AccountActions.h"
#include "app/guide/GameGuideUI.h"
#include "app/launch/InitState.h"
#include "app/notifications/LocalNotifications.h"
#include "app/notifications/NotiSettingsUI.h"
#include "app/purchases/InAppPurchases.h"
#include "data/tables/guide/GuideTabInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Mailbox.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "state/models/ClientModel.h"
#include "state/requests/account/AccountResponses.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedOutside.h"
#include "support/ui/Journey.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using ServicesJourney = Journey;

// The receipt is JSON packed twice: the outer object holds Payload as a string, that string is an
// object whose json member is again a string, and only there does productId appear. Each level
// adds its own escaping, so an edit must keep the backslashes in step. The productId inside is the
// same as the product's Id.
const StoreProduct SmallPack{
    "pack_small", "", R"({"Payload":"{\"json\":\"{\\\"productId\\\":\\\"pack_small\\\"}\",\"signature\":\"s\"}"})"};

TEST_F(ServicesJourney, TheIntroWaitsForATapAfterEachSlide)
{
    services->Preferences().DeleteKey(InitState::KEY_INTRO_FINISHED);
    Launch();
    for (const std::string slide : {"peace", "fall", "banners", "dawn"}) {
        // At 0.3 seconds the tap must be ignored. If it counted, the text read three seconds later
        // would already be that of the next slide, for example intro_fall where intro_peace is
        // expected.
        ui.Wait(0.3);
        ui.Tap("IntroUI/buttonNext"); // too early
        ui.Wait(3);
        EXPECT_EQ(ui.Read("messageText"), TextData::getExtraText("intro_" + slide));
        // The key has to stay absent on the last slide as well, and is written only after the tap
        // that leaves it.
        EXPECT_FALSE(services->Preferences().HasKey(InitState::KEY_INTRO_FINISHED));
        ui.Shot("intro/" + slide);
        ui.Tap("IntroUI/buttonNext");
    }
    WaitForState(GameState::Login);
    EXPECT_EQ(services->Preferences().GetInt(InitState::KEY_INTRO_FINISHED), 1);
}

TEST_F(ServicesJourney, TheGuideShowsTopicsByGroupAndTheCredits)
{
    EnterHome();
    for (const int id : {12, 13}) {
        // This is a copy of the table's entry, so the change takes effect only through Add, and it
        // is made before the dialog opens and reads the table.
        GuideTabInfo hidden = GuideTabInfo::Get(id);
        hidden.RevControl = 1;
        GuideTabInfo::Add(hidden);
    }
    OpenDialog<GameGuideUI>("UI/GameGuideUI");
    ui.Tap("GameGuideHeaderRow[1]");
    EXPECT_EQ(ui.Read("topicTitle"), "Resources");
    EXPECT_EQ(ui.FindAll("contentView/content").size(), 3u);
    ui.Shot("guide/topic");

    ui.Tap("tabHeroes");
    // This tab is expected to be empty, so a row or a text still on show would be left over from
    // the tab before.
    EXPECT_FALSE(ui.Shows("GameGuideHeaderRow") || ui.Shows("contentView/content"));
    ui.Tap("toggleCredits");
    EXPECT_TRUE(ui.ShowsText("CC BY 3.0"));
    ui.Shot("guide/credits");
    ui.Tap("tabCastles");
    EXPECT_EQ(ui.Read("topicTitle"), "Buildings");
}

TEST_F(ServicesJourney, APackIsVerifiedOverHttpAndConfirmed)
{
    services.Store().Available = true;
    EnterHome();
    const auto cash = Client().GameModel().Cash();
    int successes = 0;
    // Buying only starts the purchase at the store. The test then plays the store's part by
    // calling the listener, and any failure text ends in FAIL.
    Flow().Purchases().BuyPack(SmallPack.Id, Owned([&] { ++successes; }),
                               [](const std::string& text) { FAIL() << text; });
    ASSERT_EQ(services.Store().Started.size(), 1u);
    services.Store().Listener.OnPurchased(SmallPack);
    // The callback and the new balance may come in either order, so both are awaited before the
    // callbacks are counted.
    ui.WaitUntil([&] { return successes > 0 && Client().GameModel().Cash() > cash; }, "the pack");
    EXPECT_EQ(successes, 1);
    EXPECT_THAT(services.Store().Confirmed, ElementsAre(SmallPack.Id));

    // A store that missed the confirmation reports the pack again: it is confirmed, and not paid out twice.
    const auto paidOut = Client().GameModel().Cash();
    Restart();
    ResumeToHome();
    services.Store().Listener.OnPurchased(SmallPack);
    ui.WaitUntil([&] { return !services.Store().Confirmed.empty(); }, "the confirmation");
    // A second payout could arrive after the confirmation, so the client gets a little more time
    // before the balance is compared.
    ui.Step(2);
    EXPECT_EQ(Client().GameModel().Cash(), paidOut);
}

TEST_F(ServicesJourney, APackPaidJustBeforeARestartArrivesAfterIt)
{
    services.Store().Available = true;
    EnterHome();
    const auto cash = Client().GameModel().Cash();
    // No callbacks are given, as the client that asked is gone by the time the pack is paid. The
    // payout must not depend on them.
    Flow().Purchases().BuyPack(SmallPack.Id, {}, {});

    Restart();
    services.Store().Available = true;
    // The listener is called only once the store is set up again in the restarted client.
    ui.WaitUntil([&] { return !services.Store().Products.empty(); }, "the store's set-up");
    // The purchase is reported before the player is back at home, so it has to be kept until the
    // session can pay it out.
    services.Store().Listener.OnPurchased(SmallPack);
    ResumeToHome();
    EXPECT_GT(Client().GameModel().Cash(), cash);
    EXPECT_THAT(services.Store().Confirmed, ElementsAre(SmallPack.Id));
}

TEST_F(ServicesJourney, PausingSchedulesTheChosenRemindersAndReturningCancelsThem)
{
    // Pauses or resumes the scene and returns the reminder texts that are scheduled afterwards.
    // Called with false, it therefore shows what is left once the player has returned.
    const auto pause = [&](bool paused) {
        ui.GetScene().OnPause(paused);
        std::vector<std::string> texts;
        for (const LocalNotification& scheduled : services.Notifications().Scheduled)
            texts.push_back(scheduled.Text);
        return texts;
    };
    services.Notifications().Available = true;
    EnterHome();
    EXPECT_THAT(pause(true), Contains(HasSubstr("builders")));
    EXPECT_THAT(pause(false), IsEmpty());

    OpenDialog<NotiSettingsUI>("UI/NotiSettingsUI", [](NotiSettingsUI& dialog) {
        dialog.Show(GameFlow::Instance().Notifications().Settings());
    });
    ui.Tap("toggleUpgrade");
    ui.Shot("account/reminders");
    // The toggle has to silence its own reminder alone: the one about builders goes, the one about
    // tickets stays.
    const auto texts = pause(true);
    EXPECT_THAT(texts, Not(Contains(HasSubstr("builders"))));
    EXPECT_THAT(texts, Contains(HasSubstr("ticket")));

    pause(false);
    AccountActions::LogOut();
    WaitForState(GameState::Login);
    // Each also holds for an empty list, so this demands that no reminder except the ticket one is
    // scheduled, and not that there is one.
    EXPECT_THAT(pause(true), testing::Each(HasSubstr("ticket")));
}

TEST_F(ServicesJourney, APushedNoticeScrollsAcrossTheTopAndFades)
{
    EnterHome();
    server.Notice("The gates of the citadel are open");
    ui.WaitUntil([&] { return ui.ShowsText("The gates of the citadel are open"); }, "the notice");
    const Node runner = ui.Find("messageRunner");
    const float start = runner.ScreenRect().origin.x;
    ui.Wait(4);
    // The notice moves to the left, so its x falls, here by more than 400 within four seconds.
    EXPECT_LT(runner.ScreenRect().origin.x, start - 400);
    ui.Shot("app/notice");
    ui.WaitUntilGone("messageRunner", 20);
}

TEST_F(ServicesJourney, TheBackKeyClosesOnlyWhatIsOnTop)
{
    EnterHome();
    OpenDialog<GameGuideUI>("UI/GameGuideUI");
    ui.WaitFor("GameGuideUI/topicTitle");
    AccountActions::ResetAccount();
    // The first question leads to a second one, which is left open and never confirmed, so the
    // account stays as it is while the windows pile up.
    ui.Tap("ResetAccountUI/buttonConfirm");
    ui.WaitFor("ConfirmCash2UI/buttonConfirm");
    Flow().NET_ApplyGiftCode(
        "welcome", [](const GiftCodeAppleResponse& reply) { GameUI::Instance().ShowGiftRewards(reply.Reward); });

    // Listed from the top down, the reverse of the order in which they were opened. Each press may
    // close one window only, and the question about leaving the game must not appear, even when
    // the last window goes.
    for (const char* top : {"GiftCodeRewardsUI", "ConfirmCash2UI", "ResetAccountUI", "GameGuideUI"}) {
        ui.WaitFor(top);
        ui.PressBack();
        ui.Wait(1);
        EXPECT_FALSE(ui.Shows(top) || ui.Shows("exitGameUI")) << top;
    }
}

TEST_F(ServicesJourney, ADesktopSaysThatEachOutsideServiceIsUnavailable)
{
    // Declared before the services that are built on it, so it is destroyed after them.
    Mailbox mailbox;
    const DeviceServices desktop = DeviceServices::Unavailable(mailbox);
    // Only the answers about support are taken from the desktop's services. Everything else stays
    // scripted, so the test gives the same result on any machine.
    services.Facebook().Supported = desktop.Facebook->IsSupported();
    services.Google().Supported = desktop.Google->IsSupported();
    services.Store().Supported = desktop.Store->IsSupported();
    const auto expectToBeTold = [&] {
        ui.WaitFor("MessageUI");
        EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(Text::ServiceUnavailable));
        ui.Tap("MessageUI/buttonConfirm");
        // Waiting for the message to go keeps the next call from being satisfied by this same
        // message.
        ui.WaitUntilGone("MessageUI");
    };

    LaunchToLogin();
    for (const char* button : {"LoginUI/buttonFacebook", "LoginUI/buttonGoogle"}) {
        ui.Tap(button);
        expectToBeTold();
    }
    SignInAndCreateRole(1);
    AccountActions::ShareOnFacebook();
    expectToBeTold();
    for (const auto link : {AccountActions::LinkFacebook, AccountActions::LinkGoogle}) {
        link({});
        expectToBeTold();
    }
    // A purchase reports its failure through the callback and not with a window of its own, so the
    // test shows the text itself to check it in the same way as the others.
    Flow().Purchases().BuyPack(SmallPack.Id, {},
                               [](const std::string& text) { GameUI::Instance().ShowMessage({}, text); });
    expectToBeTold();
}

TEST_F(ServicesJourney, NoSecretReachesTheLogOrThePlainPreferences)
{
    services.Store().Available = true;
    VelmorSettings::SetDeviceID("secret-device");
    // Every server's configuration gets the credentials, so it does not matter which server the
    // client picks.
    for (auto& config : VelmorSettings::Instance().ServerConfigs) {
        config.Info.Email = "heron@example.org";
        config.Info.Password = "secret-old";
    }
    services.Google().Answer = {SignInResult::Outcome::Success, "google-user", "secret-google"};
    VelmorSettings::Instance().EnableCheat = true; // switches the log on

    // Capturing starts before the login, so that what is logged while signing in is searched as
    // well.
    testing::internal::CaptureStderr();
    EnterHome();
    const std::string session = services->ProtectedStore().GetString("Session");
    Flow().NET_ChangePassword("secret-old", "secret-new", {});
    Flow().NET_GetGoogleReward({});
    services.Store().Listener.OnPurchased(SmallPack);
    ui.WaitUntil([&] { return Client().GameModel().HasGG() && !services.Store().Confirmed.empty(); }, "the replies");
    // The scene is paused before the saved document is read, so anything stored on pause is part
    // of the search.
    ui.GetScene().OnPause(true);
    const std::string written = testing::internal::GetCapturedStderr() + services.SavedPreferences().Document;

    // Proves that the log was on and captured. Without it, an empty log would pass the checks
    // below.
    EXPECT_THAT(written, HasSubstr("ConsumePurchase"));
    // The planted values share one prefix, so a single search covers them all. The receipt is
    // found by its productId, and the session by the value read from the store.
    for (const std::string& secret : {std::string("secret-"), std::string("productId"), session})
        EXPECT_THAT(written, Not(HasSubstr(secret)));
}

} // namespace
} // namespace velmor
