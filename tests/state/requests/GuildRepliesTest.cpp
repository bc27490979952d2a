/*
 * Plays the server's side of fetching, founding and quitting a guild, then checks what the guild
 * state and the guild chat still hold. Each step sends a request, catches it and answers it with
 * guild fields, a plain success or a refusal. A refusal opens an error dialog, which is confirmed
 * before the state is checked.
 */
#include "state/models/guild/GuildModel.h"
#include "state/requests/WiredPlayer.h"
#include "state/requests/chat/ChatService.h"
#include "state/requests/guild/GuildState.h"

namespace velmor {

namespace {

class GuildReplies : public WiredPlayer {
protected:
    static FBEncode Guild(FBEncode fields) { return Ok(FBEncode().addObject(0, fields)); }

    GuildState& guild = player.Guild();
};

TEST_F(GuildReplies, AFetchNamesTheHeldVersionAndUpdatesTheSameGuild)
{
    player.NET_FetchGuildData({});
    const Received first = NextRequest();
    // Without a guild the version sent is 0; the reply's key 12 sets it to 4, which the second
    // fetch sends.
    EXPECT_EQ(first.OwnFields, Hex("000100"));
    Answer(first, Guild(FBEncode().addInt(12, 4).addString(1, "Oaks")));
    ASSERT_TRUE(guild.GuildData);
    const Ref<GuildModel> held = guild.GuildData;

    player.NET_FetchGuildData({});
    const Received second = NextRequest();
    EXPECT_EQ(second.OwnFields, Hex("000104"));
    Answer(second, Guild(FBEncode().addString(1, "Elms")));
    EXPECT_TRUE(guild.GuildData == held);
    EXPECT_EQ(held->Name(), "Elms");

    player.NET_FetchGuildData({});
    Answer(NextRequest(), Refused(5));
    dialogs.ConfirmServerError();
    EXPECT_TRUE(guild.GuildData == held);
}

TEST_F(GuildReplies, AFoundedGuildReplacesTheOldAndLeavingForgetsItWithItsChat)
{
    LoadRole();
    player.NET_FetchGuildData({});
    Answer(NextRequest(), Guild(FBEncode().addString(1, "Oaks")));
    const Ref<GuildModel> old = guild.GuildData;
    // Set only so that its removal by the founding can be seen.
    guild.GuildList.emplace();

    player.NET_CreateGuild("Elms", 1, {});
    Answer(NextRequest(), Guild(FBEncode().addString(1, "Elms")));
    ASSERT_TRUE(guild.GuildData);
    EXPECT_FALSE(guild.GuildData == old);
    EXPECT_EQ(guild.GuildData->Name(), "Elms");
    EXPECT_FALSE(guild.GuildList);

    PushChat(11, Ok(FBEncode().addObject(0, FBEncode().addLong(0, 5))));
    ASSERT_EQ(player.Chat().GuildChatHistory().size(), 1u);
    player.NET_QuitGuild({});
    Answer(NextRequest(), Refused(5));
    dialogs.ConfirmServerError();
    // The refused quit keeps both guild and chat; only the accepted one below clears them and
    // returns the version to 0.
    EXPECT_TRUE(guild.GuildData);
    EXPECT_EQ(player.Chat().GuildChatVersion(), 5);

    player.NET_QuitGuild({});
    Answer(NextRequest(), Ok());
    EXPECT_FALSE(guild.GuildData);
    EXPECT_TRUE(player.Chat().GuildChatHistory().empty());
    EXPECT_EQ(player.Chat().GuildChatVersion(), 0);
}

} // namespace

} // namespace velmor
