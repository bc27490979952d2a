/*
 * Drives the client through a logout and through an expired session, then checks that nothing of
 * the earlier player is left for whoever logs in next. The first test leaves marks of one account
 * on the screens, in the player session and in the protected store, logs out, and creates a second
 * role in the same run. The second test has role data arrive before any role was created and then
 * ends the session under it. Both judge the result by the client's models and by what the screens
 * show.
 */
#include "app/account/AccountActions.h"
#include "app/signin/AppleAccount.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "engine/storage/ProtectedStore.h"
#include "framework/net/NetMessage.h"
#include "sandbox/sync/RoleSync.h"
#include "sandbox/world/StartingKingdom.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/chat/ChatService.h"
#include "state/requests/guild/GuildState.h"
#include "state/requests/war/WarSessions.h"
#include "support/ScriptedOutside.h"
#include "support/ui/Journey.h"
#include "ui_common/GameUI.h"

namespace velmor {
namespace {

/// What whoever logs in next finds of the account before.
using NextAccountJourney = Journey;

TEST_F(NextAccountJourney, NothingOfAPlayerOutlivesTheLogout)
{
    EnterHome();
    GameUI& screens = GameUI::Instance();
    PlayerSession& player = Flow().Player();
    // Held weakly, so the test itself does not keep the released dialog alive and can tell after
    // the logout whether it is gone.
    const Weak<UIController> cached = screens.ShowUIOnTop<UIController>("UI/GameGuideUI", true);
    screens.ReleaseUI(cached, false);
    screens.ShowGiftRewards({{RewardKind::Resource, ResourceType::Gold, 5}});
    screens.ShowOverlayMessageAction("Guild", "Leave the guild?", {});
    // A fetch begun and a registration held leave the war state half-way, with no reply to tidy it
    // up before the logout.
    player.Wars().BeginGuildWarFetch(7, true);
    player.Wars().HoldCoLoaRegistration();
    player.Guild().GuildList.emplace();
    player.Chat().TopBar().PushNotification("Your guild is at war", 0, 9);
    services->ProtectedStore().SetString(AppleAccount::AppleTokenKey, "token");

    AccountActions::LogOut();
    WaitForState(GameState::Login);
    EXPECT_FALSE(cached);
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI"));
    EXPECT_FALSE(ui.Shows("MessageActionUI"));
    EXPECT_FALSE(player.Wars().GuildBattleData || player.Wars().GuildBattleId || player.Wars().CoLoaRegisterData);
    EXPECT_FALSE(player.Guild().GuildData || player.Guild().GuildList);
    // Popping hands back a waiting notification if there is one, so the message pushed before the
    // logout would show up here.
    EXPECT_FALSE(player.Chat().TopBar().PopTopBarNotification());
    EXPECT_EQ(services->ProtectedStore().GetString(AppleAccount::AppleTokenKey), "");

    services.Facebook().Available = true;
    services.Facebook().Answer = {"id", "token"};
    ui.Tap("LoginUI/buttonFacebook");
    ui.WaitFor("CreateRoleUI");
    ui.Type("inputRoleId", "Grey Falcon");
    ui.Tap("CreateRoleUI/buttonConfirm");
    WaitForState(GameState::Home);
    EXPECT_EQ(Client().IndexModel().RoleId(), "Grey Falcon");
    // The first role's name must be gone from the screens too, not only replaced in the model.
    EXPECT_FALSE(ui.ShowsText(RoleName));
}

TEST_F(NextAccountJourney, ARoleThatOnlyHalfArrivedIsDroppedWithItsSession)
{
    LaunchToLogin();
    ui.Tap("LoginUI/buttonPlay");
    ui.WaitFor("CreateRoleUI");
    const sandbox::Role role = sandbox::StartingKingdom("1001", RoleName, 1, services.Clock().UtcSeconds());
    // The data is pushed while the role screen is still open, so the client holds a role that it
    // never finished creating.
    server.Push(Command::RoleLoad,
                FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, sandbox::RoleSync().Changes(role)));
    ui.WaitUntil([&] { return Client().IndexModel().RoleId() == RoleName; }, "the role's data");

    // The sessions end before the links drop, so the client that reconnects can no longer resume
    // its old session.
    server.ExpireSessions();
    server.DropLinks();
    ui.Tap("netErrorUI/buttonConfirm");
    ui.Tap("serverErrorUI/buttonConfirm");
    ui.WaitFor("LoginUI");
    EXPECT_EQ(Client().IndexModel().RoleId(), "");
}

} // namespace
} // namespace velmor
