/*
 * Walks one session through the chat, the blacklist, the dialogs for a private chat and an
 * invitation, and the friends' tabs, gift panel and help, once per display. Each stop checks the
 * layout first and then takes a picture named after the screen and the display. The stops share
 * one running game, so most dialogs are left again before the next control beneath them is tapped.
 */
#include "journey/social/ChatJourney.h"
#include "support/ui/Displays.h"

namespace velmor {
namespace {

/// Each screen of the chat and the friends, in both languages and on each shape, tidy and pictured.
class SocialShapes : public ChatJourney, public testing::WithParamInterface<Display> {
protected:
    void Shoot(std::string_view screen)
    {
        ui.ExpectTidy(screen);
        ui.ShotWhenStill(Format("social/{0}-{1}", screen, GetParam().Name));
    }
};

TEST_P(SocialShapes, EveryScreenFitsItsShape)
{
    ShowOn(GetParam());
    EnterChat();
    // Three leading spaces and 160 letters without a gap: a line that cannot be wrapped at spaces
    // alone.
    Hear(ChatCommand::World, "904", "Ysolde", std::string(3, ' ') + "Long words " + std::string(160, 'x'));
    Hear(ChatCommand::Private, "903", "Brannoc", "A word in private");
    Shoot("chat");
    TapSender("tabWorld", "Who holds");
    ui.WaitFor("ChatUI/opponentName");
    Shoot("chat-name");
    ui.Tap("ChatUI/buttonCloseOpponent");
    ui.Wait(0.3);
    TapToOpen("ChatUI/buttonBlacklist", "BlacklistUI");
    Shoot("blacklist-empty");
    TapToLeave("BlacklistUI");
    TapToOpen("ChatUI/ChatActionRow[0]", "AddNewChatPrivateUI");
    Shoot("add-private");
    TapToLeave("AddNewChatPrivateUI");
    TapToLeave("ChatUI");

    TapToOpen("HomeMenu/buttonFriends", "FriendsUI");
    ui.Wait(0.3);
    Shoot("friends-master");
    ui.Tap("FriendsUI/FriendRow[0]/buttonGift");
    ui.WaitFor("FriendsUI/textGiftStudent");
    Shoot("friends-gift");
    ui.Tap("FriendsUI/buttonCloseGift");
    // The toggle's own name goes into the picture's, as in "friends-toggleRequests".
    for (const char* tab : {"toggleRequests", "toggleFriends"}) {
        ui.Tap(Format("FriendsUI/{0}", tab));
        ui.Wait(0.3);
        Shoot(Format("friends-{0}", tab));
    }
    TapToOpen("FriendsUI/buttonAdd", "AddNewChatPrivateUI");
    Shoot("invite");
    TapToLeave("AddNewChatPrivateUI");
    TapToOpen("FriendsUI/buttonHelp", "FriendHelpUI");
    Shoot("friends-help");
}

INSTANTIATE_TEST_SUITE_P(Displays, SocialShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
